// The words of the reading page and of the trivia: the tips a book or a screen gives, and the
// world records (who is the strongest, toughest or fastest of a kind), which a reader finds and
// a person of the scene or a caller asks the user about.
#pragma once

#include <span>
#include <string>
#include <vector>

inline constexpr int kReadingPromo = 600;
inline constexpr int kFirstRecordPromo = 681, kLastRecordPromo = 692;
inline constexpr int kFirstTip = 3, kLastTip = 16;  // the reading page's tip threads

struct WorldRecord {
  int id;                   // the trivia promo, and the reading page's thread
  int stat;                 // charStat category
  int team;                 // the team searched, negative any
  int identity;             // the identity named and shown: 1 civilian, 2 super
  const char* superlative;  // "strongest"
  const char* category;     // "superhuman"
};

struct ReadingTip {
  int thread;
  const char* lineA;
  const char* lineB;
  const char* padA = nullptr;  // with a game controller, when it words the tip otherwise
  const char* padB = nullptr;
};

std::span<const WorldRecord> WorldRecords();
// The record of a promo id or thread, null for any other id.
const WorldRecord* FindWorldRecord(int id);
std::span<const ReadingTip> ReadingTips();
const ReadingTip* FindReadingTip(int thread);

// The record's second line, holder's value included: "strongest superhuman in the world
// at 180%" (the caller ends it with a full stop or a question mark).
std::string RecordLineTwo(const WorldRecord& record, int value);
// Openers of the record's first line: a reader's source, a teller's question, a teller who
// holds the record, and, with nobody to hold it, the two lines said instead.
std::string ReadRecordOpener(const std::string& holder);
std::string AskRecordOpener(const std::string& holder);
std::string OwnRecordOpener(const std::string& addressee);
std::string NoHolderLineA(const WorldRecord& record);
std::string NoHolderLineB(const WorldRecord& record);
// The reading page's lines about a district's ruler and a secret identity.
std::string BossLineA(const std::string& boss);
std::string BossLineB(const std::string& place);
std::string NoBossLineA(const std::string& place);
std::string NoBossLineB();
std::string IdentityLineA(const std::string& worn);
std::string IdentityLineB(const std::string& hidden);

// Faults in these tables for the data check, "trivia: ..." each.
std::vector<std::string> TriviaLineProblems();
