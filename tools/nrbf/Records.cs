// The two record classes as the game's own code library declares them. Field names and order are
// part of the file format: BinaryFormatter writes every field, in declaration order.
using System;

namespace Achievements
{
    public interface IAchievementData
    {
        string Id { get; }
        double Progress { get; }
        double CompleteProgress { get; }
        bool Completed { get; }
    }

    [Serializable]
    public struct AchievementData : IAchievementData
    {
        public string _id;
        public double _progress;
        public double _completeProgress;
        public bool _completed;

        public string Id { get { return _id; } }
        public double Progress { get { return _progress; } }
        public double CompleteProgress { get { return _completeProgress; } }
        public bool Completed { get { return _completed; } }
    }
}

public enum ItemId
{
    Main,
    EvilClown,
    JackOLantern,
    PlagueDoctor,
    EvilSanta,
    Krampus,
    Scrooge
}

[Serializable]
public class ItemInfo
{
    public ItemId _id;
    public bool _isUse;
}
