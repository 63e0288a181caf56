/*
 * Holds the fixed display words that other code picks by a numeric code used directly as the
 * index. The position of an entry is its meaning, so inserting or reordering entries changes what
 * existing codes show. Indexing with [] is not range checked, so callers must keep codes inside
 * the table. The views point at string literals, which live as long as the program. Including the
 * header here matters, because its extern declarations give these const tables external linkage.
 */
#include "ui/labels.h"

// The empty entry at 0 lets a month number serve as the index unchanged: 1 is "January", 12 is
// "December".
const std::array<std::string_view, 13> textMonth = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
// The four names repeat, so stat n and stat n + 4 read the same: 2 and 6 are both "Power".
const std::array<std::string_view, 9> textStat = {
    "", "Reputation", "Power", "Defence", "Speed", "Reputation", "Power", "Defence", "Speed"};
const std::array<std::string_view, 2> textGender = {"Male", "Female"};
const std::array<std::string_view, 4> textTeam = {"None", "Hero", "Villain", "Law"};
const std::array<std::string_view, 4> textDemeanour = {"None", "Angry", "Neutral", "Docile"};
// The pronoun tables share the index order of textGender. Their words are capitalised, so text in
// mid-sentence needs them lowered, and Lower takes a std::string, to which a string_view converts
// only explicitly.
const std::array<std::string_view, 2> He = {"He", "She"};
const std::array<std::string_view, 2> His = {"His", "Her"};
const std::array<std::string_view, 2> Him = {"Him", "Her"};
const std::array<std::string_view, 2> textMan = {"Man", "Woman"};
const std::array<std::string_view, 2> textBoyfriend = {"Boyfriend", "Girlfriend"};
const std::array<std::string_view, 6> textTransformation = {
    "Inactive", "Gradual", "Instant", "Bottom Up", "Top Down", "Uncontrollable"};
// Counted from "None" at 0, so 4 is "Freeze" and 20 is "Green Laser"; new entries belong at the
// end, with the size raised here and in the header.
const std::array<std::string_view, 27> textTrigger = {"None",
                                                      "Palm Laser",
                                                      "Eye Laser",
                                                      "Chest Laser",
                                                      "Freeze",
                                                      "Web",
                                                      "Lightning",
                                                      "Invisibility",
                                                      "Arrow",
                                                      "Ninja Star",
                                                      "Mind Control",
                                                      "Attract Object",
                                                      "Imitate Appearance",
                                                      "Sleep",
                                                      "Blinding",
                                                      "Urination",
                                                      "Defecation",
                                                      "Force Push",
                                                      "Ignite",
                                                      "Rescale",
                                                      "Green Laser",
                                                      "Telepathy",
                                                      "Alchemy",
                                                      "Manifestation",
                                                      "Slow Motion",
                                                      "Palm Flame",
                                                      "Mouth Flame"};
const std::array<std::string_view, 5> textFlight = {"None", "Jump", "Extended Arms", "Missile",
                                                    "Wings"};
const std::array<std::string_view, 3> textOnOff = {"Off", "On", "On"};
const std::array<std::string_view, 4> textMultiplayer = {"Off", "Versus", "Co-op", "Mystery"};
const std::array<std::string_view, 4> textResolution = {"Stretched", "Proportionate", "Cropped",
                                                        "Contained"};
