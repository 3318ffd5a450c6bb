/*
 * Maps a picture's file stem to a short label. Fixed names are looked up in a table first; names
 * that carry a board or slot character are then taken apart by prefix, and whatever is left gets
 * an empty string. The table is built once, on the first call, and is only read afterwards.
 */
#include "assets/tool/picture_descriptions.h"

#include <map>

namespace assets {

namespace {

// Keys and values are views, not copies, so entries must be string literals or other text that
// lives as long as the program. Keys compare by content and case. If a key is listed twice, the
// first entry stays and the second is silently ignored, so check for an existing name before
// adding one.
const std::map<std::string_view, std::string_view>& descriptions() {
  // clang-format off
  static const std::map<std::string_view, std::string_view> table = {
      // walls and cells
      {"angs", "brick wall"}, {"angs3", "brick wall"}, {"ang2", "stone wall"}, {"ang3", "green wall (kills)"},
      {"mucal", "hot wall"}, {"mughia", "ice wall"}, {"spaz", "blank floor"}, {"entra", "ENTRA sign in a wall"},
      {"schele", "skeleton in a wall"}, {"telrot", "broken teleport, wall"}, {"peschel", "fish bones in a wall"},
      {"risvec", "old rice in a wall"}, {"watvec", "old man's toilet, wall"}, {"morte", "death's head, wall"},
      {"perico", "danger sign in a wall"}, {"usci2", "exit door"}, {"teler", "fixed teleport"},
      {"telet2", "random teleport"}, {"fuoco", "fire of a bomb blast"}, {"vieta", "no-entry sign"},
      {"mudes", "one way: right"}, {"musin", "one way: left"}, {"mugiu", "one way: down"}, {"musu", "one way: up"},
      {"grides", "lifted one way: right"}, {"grisin", "lifted one way: left"}, {"grigiu", "lifted one way: down"},
      {"grisu", "lifted one way: up"}, {"water", "toilet"}, {"water2", "toilet"},
      // items
      {"riso", "rice"}, {"riso2", "rice"}, {"rirosso", "red rice"}, {"pesce", "fish"}, {"botti", "magic wine"},
      {"torta", "cake"}, {"fungo", "mushroom (risky)"}, {"fungobuo", "good mushroom"}, {"pasta", "pasta"},
      {"frutta", "fruit"}, {"verdura", "vegetables"}, {"formag", "cheese"}, {"medici", "medicine"},
      {"moutai", "Moutai liquor"}, {"latte", "milk"}, {"pacco", "surprise box"}, {"bomba", "bomb"},
      {"puli1", "cleaner: monster's mess"}, {"puli2", "cleaner: old man's mess"}, {"escr", "excrement"},
      {"escr2", "old man's excrement"}, {"momo2", "dead monster"}, {"vmor2", "dead old man"},
      {"momorv", "monster's remains"}, {"vmorv", "old man's remains"},
      // the hero
      {"topo", "hero walking right"}, {"t2", "hero walking right, 2"}, {"toinv", "hero walking left"},
      {"t2inv", "hero walking left, 2"}, {"dto2", "hero walking up/down"}, {"dtinv", "hero up/down, 2"},
      {"bopo", "immune hero right"}, {"b2", "immune hero right, 2"}, {"boinv", "immune hero left"},
      {"b2inv", "immune hero left, 2"}, {"bbo2", "immune hero up/down"}, {"bbinv", "immune up/down, 2"},
      {"cc", "hero eating, right"}, {"ccinv", "hero eating, left"}, {"mt", "hero eating, front"},
      {"bb", "immune eating, right"}, {"bcinv", "immune eating, left"}, {"bt", "immune eating, front"},
      {"avvel", "hero poisoned"}, {"avvelim", "immune hero poisoned"}, {"sfor", "hero straining"},
      {"sforimm", "immune hero straining"}, {"cac1", "hero on the toilet"}, {"cac2", "on the toilet, 2"},
      {"cac1imm", "immune on the toilet"}, {"cac2imm", "immune on toilet, 2"}, {"sonn", "hero yawning"},
      {"brdor", "hero asleep"}, {"brdorma", "sick hero asleep"}, {"brdor2", "hero deep asleep"},
      {"brdorm2", "sick hero deep asleep"}, {"mort", "dead hero"}, {"mor2", "hero's grave"},
      {"ubri", "hero drunk"}, {"ubriim", "immune hero drunk"}, {"ubri2", "drunk hero fallen"},
      {"ubri2imm", "immune drunk, fallen"}, {"mof", "hero starving"}, {"mofimm", "immune starving"},
      {"mof2", "starved hero fallen"}, {"mof2imm", "immune starved, fallen"}, {"febbr2", "hero feverish"},
      {"febr2im", "immune feverish"}, {"febbr", "fevered hero fallen"}, {"febrim", "immune fever, fallen"},
      {"indi2", "hero sick, overfed"}, {"indi2imm", "immune sick, overfed"}, {"indig", "overfed hero fallen"},
      {"indigim", "immune overfed, fallen"}, {"fred2", "hero freezing"}, {"fred2im", "immune freezing"},
      {"fred", "frozen hero fallen"}, {"fredim", "immune frozen, fallen"},
      // the creatures
      {"most", "monster"}, {"most2", "monster, 2"}, {"vech", "old man"}, {"vech2", "old man, 2"},
      {"momor", "monster killed"}, {"vmor", "old man killed"},
      // screens and menus
      {"brgra", "title picture"}, {"brpres", "cup (credits)"}, {"brpres33", "credits picture"},
      {"menupa", "saved games: keys"}, {"vuoto", "saved games: empty"}, {"frec2", "saved games: pointer"},
      {"spaz2", "pointer eraser"}};
  // clang-format on
  return table;
}

}  // namespace

// The result is an owned string, so it stays valid after the caller's stem is gone. The stem must
// come without its extension: "topo" is found, but "topo.grh" matches no table key and falls
// through to the empty result.
std::string picture_description(std::string_view stem) {
  const auto& table = descriptions();
  if (const auto it = table.find(stem); it != table.end()) return std::string(it->second);
  // The board pictures carry the board's digit: "schema" + n (the overview map) and
  // "schema" + n + "c" (its legend while it loads); board 1 has no digit.
  if (stem.starts_with("schema")) {
    // The prefix test guarantees at least six characters, so substr cannot throw; for "schema"
    // alone it gives an empty view.
    std::string_view rest = stem.substr(6);
    // The suffix has to come off before the board is read. "schema2c" leaves "2c", which sets
    // legend and becomes "2", giving "legend of board 2". "schemac" leaves nothing after the cut
    // and so gives "legend of board 1", while plain "schema" gives "map of board 1". The remainder
    // is not checked to be a digit; it is put in the label as it stands.
    const bool legend = rest.ends_with("c");
    if (legend) rest.remove_suffix(1);
    const std::string board = rest.empty() ? "1" : std::string(rest);
    return (legend ? "legend of board " : "map of board ") + board;
  }
  // The exact length keeps longer names that begin with "sc" out of this case. "sc3" gives "saved
  // games: slot 3"; the third character is copied unchecked.
  if (stem.size() == 3 && stem.starts_with("sc")) return "saved games: slot " + std::string(stem.substr(2));
  return "";
}

}  // namespace assets
