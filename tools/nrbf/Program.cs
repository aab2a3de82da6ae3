// Reference writer and reader of the game's record files, on the .NET BinaryFormatter.
//
//   mono FiveLocks.exe write DIR    writes the reference records into DIR
//   mono FiveLocks.exe read FILE    reads one record and prints its class and fields, one a line
//
// The reader maps every assembly name to this program's own types, so it reads files whatever
// library name their writer put in them.
using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using Achievements;

sealed class OwnTypesBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        Type type = typeof(OwnTypesBinder).Assembly.GetType(typeName);
        if (type == null)
            throw new SerializationException("unknown class " + typeName);
        return type;
    }
}

static class Program
{
    static void Write(string dir, string name, object record)
    {
        using (FileStream stream = File.Create(Path.Combine(dir, name + ".dat")))
            new BinaryFormatter().Serialize(stream, record);
    }

    static AchievementData Achievement(string id, double progress, double complete, bool completed)
    {
        AchievementData a = new AchievementData();
        a._id = id;
        a._progress = progress;
        a._completeProgress = complete;
        a._completed = completed;
        return a;
    }

    static ItemInfo Item(ItemId id, bool isUse)
    {
        ItemInfo item = new ItemInfo();
        item._id = id;
        item._isUse = isUse;
        return item;
    }

    // The exact bits, so that a comparison does not depend on how a runtime rounds its output.
    static string Number(double value)
    {
        return BitConverter.DoubleToInt64Bits(value).ToString("X16", CultureInfo.InvariantCulture);
    }

    static int Read(string file)
    {
        object record;
        try
        {
            using (FileStream stream = File.OpenRead(file))
            {
                BinaryFormatter formatter = new BinaryFormatter();
                formatter.Binder = new OwnTypesBinder();
                record = formatter.Deserialize(stream);
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("cannot read " + file + ": " + e.Message);
            return 1;
        }
        if (record is AchievementData)
        {
            AchievementData a = (AchievementData)record;
            Console.WriteLine("class Achievements.AchievementData");
            Console.WriteLine("_id " + a._id);
            Console.WriteLine("_progress " + Number(a._progress));
            Console.WriteLine("_completeProgress " + Number(a._completeProgress));
            Console.WriteLine("_completed " + (a._completed ? "true" : "false"));
            return 0;
        }
        ItemInfo item = record as ItemInfo;
        if (item != null)
        {
            Console.WriteLine("class ItemInfo");
            Console.WriteLine("_id " + item._id + " " + ((int)item._id).ToString(CultureInfo.InvariantCulture));
            Console.WriteLine("_isUse " + (item._isUse ? "true" : "false"));
            return 0;
        }
        Console.Error.WriteLine("unexpected class " + record.GetType().FullName);
        return 1;
    }

    static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "write")
        {
            Directory.CreateDirectory(args[1]);
            Write(args[1], "DuckAndCover", Achievement("DuckAndCover", 0.5, 1.0, false));
            Write(args[1], "MeatStew", Achievement("MeatStew", 50.0, 50.0, true));
            Write(args[1], "Unicode", Achievement("Мясник-" + new string('x', 130), 1.0 / 3.0, 7.25, false));
            Write(args[1], "EvilClown", Item(ItemId.EvilClown, true));
            Write(args[1], "Scrooge", Item(ItemId.Scrooge, false));
            return 0;
        }
        if (args.Length == 2 && args[0] == "read")
            return Read(args[1]);
        Console.Error.WriteLine("usage: FiveLocks.exe write DIR | read FILE");
        return 2;
    }
}
