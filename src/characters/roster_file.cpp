/*
 * Turns roster text into the global roster and back, using one walk over a row's fields for both
 * directions. ForEachField hands a visitor the rule and the storage of one field after another, so
 * the order of its visits is the file format. ParseDefaultChars splits the text, settles how many
 * records to read, and has ReadRow clear, fill and reset each row through a RecordReader.
 * WriteDefaultChars runs the same walk with a RecordWriter. Bad input does not stop either
 * direction: it becomes a line in the report and a replacement value.
 */
#include "characters/roster_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "characters/character_ranges.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"

namespace {

using namespace character_ranges;

// What a missing or unreadable field becomes.
constexpr double kPlainStat = 50;
constexpr double kPlainScale = 100;
constexpr double kPlainTint = 1;
constexpr double kNeutralDemeanour = 2;

// RecordReader branches on the rule to check a value. RecordWriter asks just whether it is kTint,
// which keeps decimals while other numbers are written whole.
enum class Rule {
  kText,
  kRange,        // a whole number in [min, max]; outside it takes the fallback
  kLimbVariant,  // [0, last of the clip list]; outside it falls back to variant 1
  kClamp,        // a whole number in [min, max]; outside it is clamped, missing takes the fallback
  kTint,         // a real in [0, kLastTint]; outside it takes the fallback
  kMove,         // arsenal entries: must be in their slot's list, 0 is filled at random
  kGroundMove,
  kStrike,
  kCrush,
};

// Describes one field to a visitor. Bounds and fallback start at 0, so a visit that names no
// fallback stores 0 for a missing value.
struct Field {
  Rule rule;
  const char* what;
  int min = 0;
  int max = 0;
  double fallback = 0;
  // Stats and stances set it too. The two names leave it 0, which is how the reader knows them.
  int identity = 0;  // 1 or 2 for the look block
  int slot = -1;     // costume slot, limb index of a size, or arsenal slot
  int end = 0;       // ground-move end
};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

const char* IdentityName(int identity) { return identity == kSuper ? "super" : "civilian"; }

// Builds the field's name for a report. A civilian size in slot 3 reads "civilian", the slot's
// name, "size"; the overall size has slot -1 and so gets no slot name. Arsenal fields return early
// with their slot number, as in "strike 2".
std::string Label(const Field& f) {
  std::string s;
  if (f.identity > 0) s = std::string(IdentityName(f.identity)) + " ";
  switch (f.rule) {
    case Rule::kMove:
    case Rule::kStrike:
    case Rule::kCrush:
      return std::string(f.what) + " " + std::to_string(f.slot);
    case Rule::kGroundMove:
      return std::string(f.end == 1 ? "head-end " : "leg-end ") + f.what + " " +
             std::to_string(f.slot);
    default:
      break;
  }
  if (f.slot > 0) s += std::string(CostumeSlotName(f.slot)) + " ";
  return s + f.what;
}

// Calls visit(field, value) for every field of row c in the file's order.
template <class Visit>
void ForEachField(Roster& r, int row, Visit&& visit) {
  const std::size_t c = At(row);
  // The names come first so that later problem lines of the same record can quote one. Adding,
  // dropping or moving a visit changes the file format and must agree with kRecordFields.
  visit(Field{Rule::kText, "civilian name"}, r.charName[c][kCivilian]);
  visit(Field{Rule::kText, "super name"}, r.charName[c][kSuper]);
  visit(Field{Rule::kRange, "gender", 0, kLastGender}, r.charGender[c]);
  visit(Field{Rule::kRange, "home", 0, kLastLocation}, r.charHome[c]);
  visit(Field{Rule::kRange, "team", 0, kLastTeam}, r.charTeam[c]);
  visit(Field{Rule::kRange, "partner", 0, no_chars}, r.charPartner[c]);
  visit(Field{Rule::kRange, "lover", 0, no_chars}, r.charLover[c]);
  visit(Field{Rule::kRange, "friend", 0, no_chars}, r.charFriend[c]);
  visit(Field{Rule::kRange, "enemy", 0, no_chars}, r.charEnemy[c]);
  constexpr const char* kStatNames[] = {"reputation", "power", "defence", "speed"};
  // The first half of the stats belongs to the civilian and the second to the super identity, each
  // half reusing the four names: k = 6 gives index 5 % 4 = 1, "power".
  for (int k = 1; k <= kStatCount; ++k) {
    const int id = k <= kStatCount / 2 ? kCivilian : kSuper;
    const int last = id == kCivilian ? kLastCivilianStat : kLastSuperStat;
    visit(Field{Rule::kClamp, kStatNames[(k - 1) % 4], kFirstStat, last, kPlainStat, id},
          r.charStat[c][At(k)]);
  }
  for (int id : {kCivilian, kSuper}) {
    const std::size_t i = At(id);
    visit(Field{Rule::kRange, "overall size", kFirstOverallSize, kLastSize, kPlainScale, id},
          r.charScale[c][i][0]);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const std::size_t k = At(slot);
      // Limb slots carry a size and so take five fields; the later slots take four. A missing limb
      // variant becomes 1, while a missing variant in a later slot becomes 0.
      if (slot <= no_limbs) {
        visit(Field{Rule::kRange, "size", kFirstLimbSize, kLastSize, kPlainScale, id, slot},
              r.charScale[c][i][k]);
        visit(Field{Rule::kLimbVariant, "variant", 0, kSlotLastVariant[k], 1, id, slot},
              r.charLimb[c][i][k]);
      } else {
        visit(Field{Rule::kRange, "variant", 0, kSlotLastVariant[k], 0, id, slot},
              r.charLimb[c][i][k]);
      }
      // The bounds stay 0 because the reader checks tints against kLastTint and leaves min and max
      // unread.
      visit(Field{Rule::kTint, "red", 0, 0, kPlainTint, id, slot}, r.charR[c][i][k]);
      visit(Field{Rule::kTint, "green", 0, 0, kPlainTint, id, slot}, r.charG[c][i][k]);
      visit(Field{Rule::kTint, "blue", 0, 0, kPlainTint, id, slot}, r.charB[c][i][k]);
    }
    visit(Field{Rule::kRange, "demeanour", 0, kLastDemeanour, kNeutralDemeanour, id},
          r.charEyes[c][i]);
  }
  // Arsenal fields carry no bounds or fallback: the reader finds their permitted ids through slot
  // and end, in the ArsenalLists.
  for (int k = 1; k <= kMoveSlots; ++k) {
    Field f{Rule::kMove, "standing move"};
    f.slot = k;
    visit(f, r.charMove[c][At(k)]);
  }
  for (int end = 1; end <= kGroundEnds; ++end) {
    for (int k = 1; k <= kGroundMoveSlots; ++k) {
      Field f{Rule::kGroundMove, "ground move"};
      f.slot = k;
      f.end = end;
      visit(f, r.charGroundMove[c][At(end)][At(k)]);
    }
  }
  for (int k = 1; k <= kStrikeSlots; ++k) {
    Field f{Rule::kStrike, "strike"};
    f.slot = k;
    visit(f, r.charAttack[c][At(k)]);
  }
  for (int k = 1; k <= kCrushSlots; ++k) {
    Field f{Rule::kCrush, "crush attack"};
    f.slot = k;
    visit(f, r.charCrush[c][At(k)]);
  }
  // Stances start at 1, so a 0 in the file is out of range and becomes stance 1.
  visit(Field{Rule::kRange, "stance", 1, kLastStance, 1, kCivilian}, r.charStance[c][kCivilian]);
  visit(Field{Rule::kRange, "stance", 1, kLastStance, 1, kSuper}, r.charStance[c][kSuper]);
  visit(Field{Rule::kRange, "transformation", kFirstTransform, kLastTransform}, r.charTransform[c]);
  visit(Field{Rule::kRange, "power", 0, kLastPower}, r.charTrigger[c]);
  visit(Field{Rule::kRange, "flight", 0, kLastFlight}, r.charFlight[c]);
  visit(Field{Rule::kRange, "signature prop", 0, kLastPropType}, r.charProp[c]);
}

// The result is a view into the same characters, so it lives no longer than the text behind it.
// Text of nothing but blanks gives an empty view.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

// A finite number written as plain text, spaces around it allowed; anything else is empty.
std::optional<double> ReadNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
  // end check. It also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string WholeText(double value) { return std::to_string(ToWhole(value)); }

// Shortest plain decimal text that reads back as the same double.
std::string RealText(double value) {
  if (value == 0) return "0";  // no "-0"
  // Fixed notation needs 309 digits for the largest double and fewer than 340 characters for the
  // tiniest, so 400 is enough for any finite value.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A field as a report shows it: a damaged file can hold a very long one.
std::string Excerpt(std::string_view s) {
  constexpr std::size_t kShown = 40;
  return s.size() <= kShown ? Quote(s) : Quote(s.substr(0, kShown)) + "...";
}

// Fills one row, taking one string per visit from the shared field list. It keeps references to
// the fields, lists and report, which must outlive it, and a new reader is needed for each row
// because the counters and the name belong to that row.
class RecordReader {
 public:
  RecordReader(const std::vector<std::string_view>& fields, std::size_t first, int row,
               const ArsenalLists& lists, RosterReport& report)
      : fields_(fields), next_(first), row_(row), lists_(lists), report_(report) {}

  int fieldsRead() const { return read_; }

  void operator()(const Field& f, std::string& name) {
    const auto raw = Take();
    name = raw ? std::string(*raw) : std::string();
    // The first name that is not empty labels the record's problems, so the super name stands in
    // when the civilian one is blank.
    if (f.identity == 0 && row_name_.empty()) row_name_ = name;
  }

  void operator()(const Field& f, double& value) {
    const auto raw = Take();
    const std::optional<double> number = raw ? ReadNumber(*raw) : std::nullopt;
    // An empty field between two bars is reported here as not a number. A field beyond the end of
    // the text is not, since ParseDefaultChars sums those up in one line per record.
    if (!number && raw) Problem(f, Excerpt(*raw) + " is not a number");
    if (f.rule == Rule::kTint) {
      if (number && (*number < 0 || *number > kLastTint)) {
        Problem(f, RealText(*number) + " is outside 0-" + RealText(kLastTint));
        value = f.fallback;
        return;
      }
      value = number ? *number : f.fallback;
      return;
    }
    // From here on, unreadable text and text that has run out are treated alike.
    const bool missing = !number;
    // Compared before any whole conversion, which would wrap a huge value into range.
    const double t = missing ? 0 : std::trunc(*number);
    // The check sees the truncated value: 3.9 passes as 3 where the maximum is 3, and -0.5 passes
    // where the minimum is 0.
    const bool outside = !missing && (t < f.min || t > f.max);
    const std::string bounds = std::to_string(f.min) + "-" + std::to_string(f.max);
    switch (f.rule) {
      case Rule::kRange:
      case Rule::kLimbVariant:
        if (outside) Problem(f, RealText(t) + " is outside " + bounds);
        value = missing || outside ? f.fallback : t;
        return;
      case Rule::kClamp:
        // With bounds of 30-99, for example, 120 is stored as 99 and 10 as 30. The false below
        // keeps "using the default" out of the message, because the value came from the file.
        value = missing ? f.fallback : std::clamp(t, double(f.min), double(f.max));
        if (outside)
          Problem(f, RealText(t) + " is outside " + bounds + "; clamped to " + RealText(value),
                  false);
        return;
      default:
        value = Arsenal(f, missing, t);
        return;
    }
  }

 private:
  std::optional<std::string_view> Take() {
    // Counted even when the text has run out, so that position_ stays in step with the walk while
    // read_ tells how many fields were really there. An empty optional means the end of the text,
    // not an empty field.
    ++position_;
    if (next_ >= fields_.size()) return std::nullopt;
    ++read_;
    return fields_[next_++];
  }

  // Builds lines such as: record 7 "Name" field 3 (gender): what is wrong. The field number is
  // position_, counted from 1 within the record, so Take must run before this.
  void Problem(const Field& f, const std::string& what, bool usingDefault = true) {
    std::string line = "record " + std::to_string(row_);
    if (!row_name_.empty()) line += " " + Quote(row_name_);
    line += " field " + std::to_string(position_) + " (" + Label(f) + "): " + what;
    report_.push_back(usingDefault ? line + "; using the default" : line);
  }

  std::span<const int> ListOf(const Field& f) const {
    // Standing moves share one list across their slots, ground moves have one per end, and strikes
    // and crush attacks have one per slot.
    switch (f.rule) {
      case Rule::kMove:
        return lists_.move;
      case Rule::kGroundMove:
        return lists_.ground[At(f.end)];
      case Rule::kStrike:
        return lists_.attack[At(f.slot)];
      default:
        return lists_.crush[At(f.slot)];
    }
  }

  // An empty slot or an id its slot cannot hold is drawn from the slot's list.
  double Arsenal(const Field& f, bool missing, double id) {
    const std::span<const int> list = ListOf(f);
    // With no list to check against, the id is kept as the file gives it, and a missing one
    // becomes an empty slot.
    if (list.empty()) return missing ? 0 : ToWhole(id);
    // A 0 or a missing id goes straight to the draw without a report, since an empty slot is a
    // normal request for a random entry.
    if (!missing && id != 0) {
      if (std::find(list.begin(), list.end(), id) != list.end()) return id;
      Problem(f, RealText(id) + " is not in the slot's list");
    }
    // Standing and ground moves never draw their list's first entry.
    const bool skipFirst = f.rule == Rule::kMove || f.rule == Rule::kGroundMove;
    return RndArray(list, skipFirst ? 1 : 0);
  }

  const std::vector<std::string_view>& fields_;
  std::size_t next_;
  int row_;
  const ArsenalLists& lists_;
  RosterReport& report_;
  int position_ = 0;
  int read_ = 0;
  std::string row_name_;
};

// Tables of a row that the file fills are built anew, so nothing of an earlier read shows through.
void ClearFileTables(Roster& r, std::size_t c) {
  // The walk does not visit index 0 of most of these tables, so cells there would keep old values
  // without this. Names, gender, links and the other single fields need no clearing because the
  // walk assigns them whatever the text holds.
  r.charScale[c] = roster_detail::AbsentFill<Roster::Scales>::Make();
  r.charLimb[c] = roster_detail::AbsentFill<Roster::Look>::Make();
  // The tints copy the freshly cleared limb table, so charLimb has to be filled before these three
  // lines.
  r.charR[c] = r.charLimb[c];
  r.charG[c] = r.charLimb[c];
  r.charB[c] = r.charLimb[c];
  r.charEyes[c].fill(kAbsent);
  r.charStance[c].fill(kAbsent);
  r.charStat[c].fill(kAbsent);
  r.charAttack[c].fill(kAbsent);
  r.charCrush[c].fill(kAbsent);
  r.charMove[c].fill(kAbsent);
  for (auto& end : r.charGroundMove[c]) end.fill(kAbsent);
}

// Identity 0 and slot 0 hold nothing drawn: variant 0, tints as drawn.
void SetUnusedLooks(Roster& r, std::size_t c) {
  for (int id : {kIdentityLive, kCivilian, kSuper}) {
    const std::size_t i = At(id);
    // The live identity gets neutral looks in all its slots; the civilian and super identities get
    // them in slot 0 alone, so what was just read into slots 1 and up survives.
    const int lastSlot = id == kIdentityLive ? kSlotCount : 0;
    for (int slot = 0; slot <= lastSlot; ++slot) {
      r.charLimb[c][i][At(slot)] = 0;
      r.charR[c][i][At(slot)] = 1;
      r.charG[c][i][At(slot)] = 1;
      r.charB[c][i][At(slot)] = 1;
    }
  }
}

// Reads one row from fields[first...]; returns how many of its fields the text held.
int ReadRow(const std::vector<std::string_view>& fields, std::size_t first, int row,
            const ArsenalLists& lists, RosterReport& report) {
  // The order matters: clearing after the read would wipe the record, and ResetCharacter is to run
  // on a finished row. A first index at or past the end of the list gives a row made wholly of
  // defaults.
  ClearFileTables(roster, At(row));
  RecordReader reader(fields, first, row, lists, report);
  ForEachField(roster, row, reader);
  SetUnusedLooks(roster, At(row));
  ResetCharacter(row);
  return reader.fieldsRead();
}

// A row the file did not supply: a plain powerless civilian that no scene shows.
void TakeOutOfPlay(int row) {
  // Uses the relocation hook when one is set and otherwise writes the location directly, so
  // parsing also works before the hook exists. Callers run it after ReadRow, whose reset would
  // otherwise have the last word on the row.
  if (rosterServices.relocateChar) {
    rosterServices.relocateChar(row, 0, 0, 0);
  } else {
    roster.charLocation[At(row)] = 0;
  }
}

std::string RowSpan(int first, int last) {
  return first == last ? "row " + std::to_string(first)
                       : "rows " + std::to_string(first) + "-" + std::to_string(last);
}

// Appends one row to the text, a value and its bar per visit. It changes just the output, so a
// name with a bar in it stays as it is in the roster.
class RecordWriter {
 public:
  RecordWriter(std::string& out, int row, RosterReport& report)
      : out_(out), row_(row), report_(report) {}

  void operator()(const Field& f, const std::string& name) {
    ++position_;
    std::string safe = name;
    if (safe.find('|') != std::string::npos) {
      std::replace(safe.begin(), safe.end(), '|', '/');
      Problem(f, Quote(name) + " holds \"|\"; written as " + Quote(safe));
    }
    out_ += safe;
    out_ += '|';
  }

  void operator()(const Field& f, double value) {
    ++position_;
    // An absent value still has to fill its place, or the later fields of the record would shift.
    // Tints become 1 and other numbers 0, whatever f.fallback says.
    if (!std::isfinite(value)) {
      const double fallback = f.rule == Rule::kTint ? kPlainTint : 0.0;
      Problem(f, "no value; written as " + RealText(fallback));
      out_ += RealText(fallback);
    } else if (f.rule == Rule::kTint) {
      // A tint of 0.666 is written as 0.67. If rounding gives no finite result, the value is
      // written unrounded.
      const double rounded = DecimalPlace(value, 100);
      out_ += RealText(std::isfinite(rounded) ? rounded : value);
    } else {
      out_ += WholeText(value);
    }
    out_ += '|';
  }

 private:
  void Problem(const Field& f, const std::string& what) {
    report_.push_back("record " + std::to_string(row_) + " field " + std::to_string(position_) +
                      " (" + Label(f) + "): " + what);
  }

  std::string& out_;
  int row_;
  RosterReport& report_;
  int position_ = 0;
};

}  // namespace

int ParseDefaultChars(std::string_view text, const ArsenalLists& lists, RosterReport& report) {
  // Every field ends with "|"; what follows the last one is not a field.
  std::vector<std::string_view> fields;
  // "2|A||B|" splits into "2", "A", "" and "B": empty fields count, which keeps later ones in
  // place. The pieces are views, so text must stay alive until parsing ends.
  std::size_t start = 0;
  for (std::size_t bar = text.find('|'); bar != std::string_view::npos;
       bar = text.find('|', start)) {
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (!Trim(text.substr(start)).empty()) {
    report.push_back("the text after the last \"|\" is not a complete field; ignored");
  }

  // The first field is the count, so it is left out. Rounding up makes a cut-off record count as
  // present: 340 fields after the count are 340 / 339, which gives 2 records.
  const std::size_t records = fields.empty() ? 0 : fields.size() - 1;
  const int present =
      ToWhole(std::ceil(static_cast<double>(records) / static_cast<double>(kRecordFields)));
  int n = 0;
  bool extraReported = false;
  if (fields.empty()) {
    report.push_back("the file holds no field: no characters");
  } else if (const auto count = ReadNumber(fields[0]); !count || ToWhole(*count) < 0) {
    // An unreadable or negative count is replaced by the number of records found, held to the size
    // of the roster.
    n = std::min(present, no_chars);
    report.push_back("the count " + Excerpt(fields[0]) +
                     " is not a count of characters; reading the " + std::to_string(n) +
                     " records present");
  } else if (ToWhole(*count) > no_chars) {
    report.push_back("the count " + std::to_string(ToWhole(*count)) + " is above " +
                     std::to_string(no_chars) + "; records beyond " + std::to_string(no_chars) +
                     " ignored");
    n = no_chars;
    // The line above already tells of the ignored records, so the general message below is held
    // back.
    extraReported = true;
  } else {
    // The count may exceed the records present; the loop below then finds rows with no fields and
    // takes them out of play.
    n = ToWhole(*count);
  }
  if (present > n && !extraReported) {
    report.push_back("records beyond " + std::to_string(n) + " ignored");
  }

  int firstMissing = 0;
  for (int c = 1; c <= n; ++c) {
    // Field 0 is the count, so record 1 starts at index 1 and record 2 at 340.
    const std::size_t first = 1 + At(c - 1) * kRecordFields;
    const int got = ReadRow(fields, first, c, lists, report);
    if (got == 0) {
      TakeOutOfPlay(c);
      // Records lie end to end, so once one row finds no fields the rows after it find none
      // either. The first such row and n therefore describe the whole gap.
      if (firstMissing == 0) firstMissing = c;
    } else if (got < kRecordFields) {
      report.push_back("record " + std::to_string(c) + " ends after field " + std::to_string(got) +
                       " of " + std::to_string(kRecordFields) + "; the rest take defaults");
    }
  }
  if (firstMissing > 0) {
    report.push_back(RowSpan(firstMissing, n) + " missing from the file (the count is " +
                     std::to_string(n) + "): plain characters out of play");
  }

  // Rows above the count keep what they hold; only rows never filled get a plain character.
  int firstBlank = 0;
  int lastBlank = 0;
  for (int c = n + 1; c <= no_chars; ++c) {
    // A read row has a number for its gender, if need be the fallback, so NaN marks a row that has
    // not been filled yet.
    if (!std::isnan(roster.charGender[At(c)])) continue;
    // Starting at the end of the list makes each field missing: numbers take fallbacks, arsenal
    // slots are drawn from their lists, and the reader reports nothing.
    ReadRow(fields, fields.size(), c, lists, report);
    TakeOutOfPlay(c);
    if (firstBlank == 0) firstBlank = c;
    lastBlank = c;
  }
  if (firstBlank > 0) {
    report.push_back(RowSpan(firstBlank, lastBlank) +
                     " not in the file: plain characters out of play");
  }
  return n;
}

std::string WriteDefaultChars(RosterReport& report) {
  std::string out = std::to_string(no_chars) + "|";
  for (int c = 1; c <= no_chars; ++c) {
    // A fresh writer per row starts the field numbers in the report at 1 again.
    RecordWriter writer(out, c, report);
    ForEachField(roster, c, writer);
  }
  return out;
}
