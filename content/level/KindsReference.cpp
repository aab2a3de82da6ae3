/*
 * Renders a registry of level kinds as one Markdown text: an introduction, then a section for each
 * kind with its summary, children and a table of fields. The sections follow the order of
 * KindRegistry::All(), so they come out sorted by name.
 */
#include "content/level/KindsReference.h"

#include "content/level/KindRegistry.h"

namespace content::level {

namespace {

// Table cells hold no line breaks or bars.
std::string Cell(std::string text) {
  // A line break would end the table row, so it becomes a space; a bar would open a new column, so
  // it gets a backslash in front.
  for (char& c : text)
    if (c == '\n') c = ' ';
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::string KindsReference(const KindRegistry& kinds) {
  std::string out =
      "# Level kinds\n\n"
      "Every kind a level file may put in an object's \"components\", with its fields (made by\n"
      "`fivelocks level-kinds` from the code that registers them, `content/level/kinds/*Kinds.cpp`;\n"
      "the format itself is in `docs/levels.md`). Component kinds also take `\"enabled\": false`.\n";
  for (const Kind* kind : kinds.All()) {
    out += "\n## " + kind->name() + "\n\n" + kind->summary() + "\n";
    // Starts a sentence that the full stop below closes: a figure whose only child entry is "*"
    // gives "Built in code; children: others.", one without children "Built in code."
    if (kind->sort() == Kind::Sort::Figure) out += "\nBuilt in code";
    if (!kind->children().empty()) {
      out += kind->sort() == Kind::Sort::Figure ? "; children:" : "\nChildren:";
      bool first = true;
      for (const std::string& c : kind->children()) {
        out += std::string(first ? " " : ", ") + (c == "*" ? "others" : "`" + c + "`");
        first = false;
      }
    }
    if (kind->sort() == Kind::Sort::Figure || !kind->children().empty()) out += ".\n";
    if (kind->wakesFirst()) out += "\nWakes before the rest of the level.\n";
    const std::vector<FieldInfo> fields = kind->Fields();
    if (fields.empty()) {
      out += "\nNo fields.\n";
      continue;
    }
    out += "\n| field | written as | |\n|---|---|---|\n";
    for (const FieldInfo& f : fields)
      out += "| `" + f.name + "`" + (f.required ? " (required)" : "") + " | " + Cell(f.type) + " | " + Cell(f.doc) + " |\n";
  }
  return out;
}

}  // namespace content::level
