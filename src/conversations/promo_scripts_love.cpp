/*
 * Holds the love and friendship talks as constant data and hands them out as one span. A row of
 * the table ties a talk's pages to the two options the user may pick, the replies to them and the
 * consequences, which sit in small named arrays so that talks can share them. A row with options
 * leads from its talk pages to the yes or no pages, and a row without options ends after its talk.
 * Pages carry acts of their own, and a row may add a closing list. No state is kept here, so
 * changing a story means changing data.
 */
#include "conversations/promo_scripts_love.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;
constexpr int kHappyPose = 481;  // gesture pose

// Acts shared by many talks.
constexpr PromoConsequence kFallOut[] = {Relate(-1)};
// No roles are written here, so the helper's default pair applies; lists about another pair name
// both roles. Talks 160, 161 and 180 share this array, and a change to it alters all three.
constexpr PromoConsequence kMakeFriends[] = {Relate(1)};
// Just the anger is wrapped in EveryTick. The relationship change stays outside the wrapper,
// because a fall-out is one event while the anger has to hold on through the page. The refusals of
// 157 and 159 use this list.
constexpr PromoConsequence kFallOutInAnger[] = {Relate(-1), EveryTick(AngerAt())};
constexpr PromoConsequence kTurnOn[] = {AngerAt()};
// Names both roles because the anger goes to the third person of the talk and not to the user.
// Talks 179 and 188 close with it, while 178 and 186 close with kTurnOn.
constexpr PromoConsequence kTurnOnSubject[] = {AngerAt(kSpeaker, kSubject)};
// A different level from the -1 of kFallOut. The kiss talks 176, 177, 178 and 187 take it from
// here, and 164 repeats the same value in its own list, so the two places have to be changed
// together if they are to stay alike.
constexpr PromoConsequence kHatesUser[] = {Relate(-11)};
constexpr PromoConsequence kLovesUser[] = {Relate(2)};

// 157: a confession of love.
constexpr PromoLines k157Lines[] = {
    {kSpeakerStoredFond, "We've been such good friends, {1},",
     "but I've started to feel more than that."},
};
// The first page has two wordings. The one in k157Lines carries the condition kSpeakerStoredFond
// and speaks of an existing friendship, while lineA and lineB claim no more than having seen the
// user around, so they also suit a speaker who hardly knows the user.
constexpr PromoPage k157[] = {{.eyes = kHappy,
                               .lineA = "I've seen you around, {1},",
                               .lineB = "and I find you incredibly attractive.",
                               .variants = k157Lines},
                              {.eyes = kHappy,
                               .gesture = kHappyPose,
                               .lineA = "Would you like to go on a date",
                               .lineB = "with me some time?"}};
constexpr PromoPage k157Yes[] = {{.eyes = kHappy,
                                  .lineA = "I knew it! From now on",
                                  .lineB = "we'll be together forever!",
                                  .acts = kLovesUser}};
constexpr PromoPage k157No[] = {{.eyes = kAngry,
                                 .gesture = -16,
                                 .lineA = "If I can't have you, nobody can!",
                                 .lineB = "We'll die together, {1}!",
                                 .acts = kFallOutInAnger}};
// Uses the same level 2 that kLovesUser gives after a yes, but through kOwnFeeling instead of
// Relate. The user has just refused, and the words of the reply speak for the speaker's side
// alone.
constexpr PromoConsequence k157StillLoves[] = {Act(kOwnFeeling, 2)};
// A second reply to the same refusal, stored in the row's noOther beside the angry k157No. It has
// neither a fall-out nor anger, so the choice between the two decides whether a fight may follow.
// Talks 157 and 158 are the rows that fill noOther.
constexpr PromoPage k157NoOther[] = {{.eyes = kNeutral,
                                      .lineA = "I'm disappointed, but I'll never",
                                      .lineB = "stop loving you, {1}.",
                                      .acts = k157StillLoves}};

// 158: a matchmaker for a friend.
constexpr PromoPage k158[] = {{.eyes = kNeutral,
                               .lineA = "Between you and me, {1},",
                               .lineB = "a friend of mine thinks you're cute."},
                              {.eyes = kHappy,
                               .gesture = kHappyPose,
                               .lineA = "You and {3} should spend",
                               .lineB = "more time together!"}};
// The yes changes two pairs: the user becomes friends with the matchmaker, level 1, and a couple
// with the friend, level 2. Both acts name their roles because the second does not involve the
// speaker at all.
constexpr PromoConsequence k158YesActs[] = {Relate(1, kAddressee, kSpeaker),
                                            Relate(2, kAddressee, kSubject)};
constexpr PromoPage k158Yes[] = {{.eyes = kHappy,
                                  .lineA = "Great! Just remember who",
                                  .lineB = "set you up when it comes to the wedding!",
                                  .acts = k158YesActs}};
constexpr PromoConsequence k158NoActs[] = {Relate(-1), Relate(-1, kSubject, kAddressee),
                                           EveryTick(AngerAt())};
// Words with a trailing 1, such as {man1}, follow the person named by {1}; the plain forms follow
// {3}. Here the treated person is the user, so {man} would take the gender of the friend instead.
constexpr PromoPage k158No[] = {{.eyes = kAngry,
                                 .lineA = "You could do a lot worse than {3},",
                                 .lineB = "who knows how to treat a {man1} like you!",
                                 .acts = k158NoActs}};
// The friend is the one who goes on loving, so the feeling runs from kSubject to kAddressee. The
// speaker merely carries the message and gets no act in this list.
constexpr PromoConsequence k158NoOtherActs[] = {Act(kOwnFeeling, 2, kSubject, kAddressee)};
constexpr PromoPage k158NoOther[] = {{.eyes = kNeutral,
                                      .lineA = "I'll tell {3}, but I doubt {he}'ll",
                                      .lineB = "take no for an answer.",
                                      .acts = k158NoOtherActs}};
// Hangs on the row and not on a reply page, so it is not tied to one of the answers. It brings the
// matchmaker and the friend together, a pair that neither k158YesActs nor k158NoActs touches.
constexpr PromoConsequence k158Closing[] = {Relate(1, kSpeaker, kSubject)};

// 159 to 164: the word about the user's new friend or enemy.
constexpr PromoPage k159[] = {{.eyes = kAngry,
                               .gesture = 16,
                               .lineA = "{3} was my friend long",
                               .lineB = "before you showed up, {1}."},
                              {.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "So stay out of my business",
                               .lineB = "if you know what's good for you."}};
// Giving in costs the user both people: the friend who is given up and the speaker who demanded
// it. Compare 162, where the same promise is rewarded with the speaker's friendship.
constexpr PromoConsequence k159YesActs[] = {Relate(-1, kAddressee, kSubject),
                                            Relate(-1, kAddressee, kSpeaker)};
constexpr PromoPage k159Yes[] = {{.eyes = kAngry,
                                  .lineA = "Go and find friends of your own.",
                                  .lineB = "{3} never liked you anyway!",
                                  .acts = k159YesActs}};
constexpr PromoPage k159No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "We'll see whose side {3} is on",
                                 .lineB = "when {he} hears I beat you up!",
                                 .acts = kFallOutInAnger}};
constexpr PromoPage k160[] = {{.eyes = kHappy,
                               .lineA = "I hear you know {3}, {1}.",
                               .lineB = "Any friend of {his} is a friend of mine!",
                               .acts = kMakeFriends}};
// The two pages change mood on purpose. The first is angry about {3} and has no act; the
// friendship with the user comes with the second page, where the offer of help is spoken.
constexpr PromoPage k161[] = {{.eyes = kAngry,
                               .lineA = "I hear you ran into {3}, {1}.",
                               .lineB = "{He} treats me badly too."},
                              {.eyes = kHappy,
                               .gesture = kHappyPose,
                               .lineA = "If {he} gives you any more trouble,",
                               .lineB = "I've got your back!",
                               .acts = kMakeFriends}};
constexpr PromoPage k162[] = {
    {.eyes = kAngry, .lineA = "Why do you hang around", .lineB = "with {3}, {1}?"},
    {.eyes = kAngry, .lineA = "Keep company like that", .lineB = "and you'll be just as bad!"}};
// The user drops {3}, level -1, and gains the speaker, level 1. The pairs are written from the
// user's side because it is the user's promise that changes them.
constexpr PromoConsequence k162YesActs[] = {Relate(-1, kAddressee, kSubject),
                                            Relate(1, kAddressee, kSpeaker)};
constexpr PromoPage k162Yes[] = {{.eyes = kHappy,
                                  .lineA = "I'm looking out for you, {1}.",
                                  .lineB = "I'm all the friend you need!",
                                  .acts = k162YesActs}};
constexpr PromoPage k162No[] = {{.eyes = kAngry,
                                 .lineA = "Then you've made your choice.",
                                 .lineB = "Any friend of {3} is my enemy!",
                                 .acts = kFallOut}};
constexpr PromoPage k163[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "Why are you friends with {3}?",
                               .lineB = "I thought I was all you needed!"}};
// Changes the user's tie to {3} and nothing else. The speaker is a friend already, as the opening
// page says, so no act is needed for that pair.
constexpr PromoConsequence k163YesActs[] = {Relate(-1, kAddressee, kSubject)};
constexpr PromoPage k163Yes[] = {{.eyes = kHappy,
                                  .lineA = "I'm glad you still value",
                                  .lineB = "our friendship, {1}.",
                                  .acts = k163YesActs}};
constexpr PromoPage k163No[] = {{.eyes = kAngry,
                                 .lineA = "Fine, but you'll never find",
                                 .lineB = "another friend like me!",
                                 .acts = kFallOut}};
// The list is attached to the second page, so the first warning passes without consequence. It
// joins the level of kHatesUser to the repeated anger of kFallOutInAnger, a mix that no shared
// array offers.
constexpr PromoConsequence k164Acts[] = {Relate(-11), EveryTick(AngerAt())};
constexpr PromoPage k164[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "Don't mess with my friends, {1}.",
                               .lineB = "{3} is one of them."},
                              {.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "If you've got a problem with {him},",
                               .lineB = "you've got a problem with me!",
                               .acts = k164Acts}};

// 176 to 188: a kiss seen.
constexpr PromoConsequence k176Closing[] = {AngerAt(), Relate(-1, kSpeaker, kSubject)};
// Here {3} is the person the user was seen with. The page turns the speaker against the user, and
// the closing list adds anger at the user and a fall-out with {3}, so both of the pair pay for the
// kiss.
constexpr PromoPage k176[] = {{.eyes = kAngry,
                               .lineA = "What are you doing with {3}?",
                               .lineB = "I regret ever kissing you, {1}!",
                               .acts = kHatesUser}};
constexpr PromoConsequence k177Closing[] = {AngerAt(), Relate(-1, kAddressee, kSubject)};
// In this talk {3} is the one betrayed and not the one kissed: the words are "someone else" and
// then "wait until {3} hears". That is why the closing list breaks the user's tie to {3} and
// leaves the speaker's tie to {3} alone.
constexpr PromoPage k177[] = {{.eyes = kAngry,
                               .lineA = "Why are you kissing someone else, {1}?",
                               .lineB = "Wait until {3} hears about this!",
                               .acts = kHatesUser}};
// The speaker claims {3} as a partner, so {Boyfriend} and {him} follow the gender of {3}. The
// anger at the user comes from the row's closing list, which keeps the threat and the blow apart.
constexpr PromoPage k178[] = {{.eyes = kAngry,
                               .lineA = "{3} is my {Boyfriend}, {1}!",
                               .lineB = "I'll bust your lip for kissing {him}!",
                               .acts = kHatesUser}};
constexpr PromoConsequence k179Acts[] = {Relate(-1)};
constexpr PromoPage k179[] = {{.eyes = kAngry,
                               .lineA = "Can't you do better than {3}?",
                               .lineB = "That {guy} is a real piece of work...",
                               .acts = k179Acts}};
constexpr PromoPage k180[] = {{.eyes = kHappy,
                               .lineA = "I'm happy you got together with",
                               .lineB = "my friend {3}. You make a great couple!",
                               .acts = kMakeFriends}};
// The goodwill goes to {3} and not to the user, unlike 180, where {3} is already the speaker's
// friend and the user is the one who gains.
constexpr PromoConsequence k185Acts[] = {Relate(1, kSpeaker, kSubject)};
constexpr PromoPage k185[] = {{.eyes = kHappy,
                               .lineA = "I'm glad you found someone to love, {1}.",
                               .lineB = "{3} seems like a great {guy}!",
                               .acts = k185Acts}};
constexpr PromoConsequence k186Acts[] = {Relate(-1, kSpeaker, kSubject)};
// The words are spoken to {3} about the user, so listener is set to kSubject; without it the page
// would address the wrong person. In the same way the row shows the user's photo, since the user
// is the one talked about.
constexpr PromoPage k186[] = {{.eyes = kAngry,
                               .lineA = "Can't you do better, {3}?",
                               .lineB = "Stay away from {1}!",
                               .acts = k186Acts,
                               .listener = kSubject}};
// The page itself makes the speaker hate the user, and this list deals with {3}. Together they
// cover both "cheaters", although the anger is aimed at {3}, the person being spoken to.
constexpr PromoConsequence k187Closing[] = {AngerAt(kSpeaker, kSubject),
                                            Relate(-1, kSpeaker, kSubject)};
constexpr PromoPage k187[] = {{.eyes = kAngry,
                               .lineA = "What are you doing with {1}, {3}?",
                               .lineB = "You cheaters both deserve a beating!",
                               .acts = kHatesUser,
                               .listener = kSubject}};
// The mirror of 178 with the two people swapped. The partner is now the user, so the words are
// {Boyfriend1} and {him1}, and the threat, the fall-out and the closing anger go to {3}. It
// borrows k186Acts, so editing that list changes this talk as well.
constexpr PromoPage k188[] = {{.eyes = kAngry,
                               .lineA = "{1} is my {Boyfriend1}, {3}!",
                               .lineB = "I'll bust your lip for kissing {him1}!",
                               .acts = k186Acts,
                               .listener = kSubject}};

// 189: an offer to share.
constexpr PromoPage k189[] = {
    {.eyes = kAngry,
     .lineA = "I should be angry that you're kissing {3},",
     .lineB = "but somehow it excites me...",
     .lateEyes = kHappy},
    {.eyes = kHappy, .lineA = "Why don't the three of us", .lineB = "share our love together?"}};
// Touches the speaker and {3} alone. The user's ties to both are left as they stand, because the
// offer is to add a third bond and not to replace one.
constexpr PromoConsequence k189YesActs[] = {Relate(11, kSpeaker, kSubject)};
constexpr PromoPage k189Yes[] = {{.eyes = kHappy,
                                  .lineA = "Wonderful! Now I get",
                                  .lineB = "to kiss {3} too!",
                                  .acts = k189YesActs}};
// The refusal breaks the speaker's ties to both of the others but leaves the user and {3}
// untouched, as the user has just chosen {3}.
constexpr PromoConsequence k189NoActs[] = {Relate(-1, kAddressee, kSpeaker),
                                           Relate(-1, kSpeaker, kSubject), EveryTick(AngerAt())};
constexpr PromoPage k189No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "If loving me isn't part of it,",
                                 .lineB = "get used to being hated!",
                                 .acts = k189NoActs}};

// 194 and 195: the one the user loves is with someone else now.
constexpr PromoConsequence k194Acts[] = {Relate(-1), Act(kOwnFeeling, -1, kSubject, kAddressee)};
// The speaker is the new partner and {3} is the lost love. The rival's break with the user goes
// through Relate, while the loved one's coldness is set through kOwnFeeling from {3} to the user.
constexpr PromoPage k194[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "{3} is with me now, {1}. Accept it",
                               .lineB = "and stay out of our lives!",
                               .acts = k194Acts}};
// The same story as 194, told by the lost love. The roles are exchanged: kOwnFeeling now belongs
// to the speaker, and Relate joins {3}, the rival, to the user.
constexpr PromoConsequence k195Acts[] = {Act(kOwnFeeling, -1, kSpeaker, kAddressee),
                                         Relate(-1, kSubject, kAddressee)};
constexpr PromoPage k195[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "I'm with {3} now, {1}.",
                               .lineB = "{He}'s more of a {man} than you ever were!",
                               .acts = k195Acts}};

// 196: a break-up.
constexpr PromoPage k196[] = {
    {.eyes = kAngry, .lineA = "I feel like our relationship", .lineB = "is coming to an end, {1}."},
    {.eyes = kHappy,
     .lineA = "We'd better be just good friends",
     .lineB = "before things turn ugly."}};
// The order matters. The tie is first set to 0, which ends the romance, and then to 1 for the
// friendship; the other way round the pair would end at 0, against the words of the reply.
constexpr PromoConsequence k196YesActs[] = {Relate(0, kAddressee, kSpeaker),
                                            Relate(1, kAddressee, kSpeaker)};
constexpr PromoPage k196Yes[] = {{.eyes = kHappy,
                                  .lineA = "Thanks for understanding, {1}.",
                                  .lineB = "We'll always be good friends.",
                                  .acts = k196YesActs}};
constexpr PromoConsequence k196NoActs[] = {Act(kOwnFeeling, -1)};
constexpr PromoPage k196No[] = {{.eyes = kAngry,
                                 .lineA = "Then our friendship is as dead",
                                 .lineB = "as our relationship!",
                                 .acts = k196NoActs}};

// 197: the user's admirer asked for.
constexpr PromoPage k197[] = {
    {.eyes = kNeutral,
     .gesture = -6,
     .lineA = "Lately I've been having",
     .lineB = "feelings for {3}, {1}."},
    {.eyes = kHappy, .lineA = "Would you mind if I dated {him}", .lineB = "instead of you?"}};
// Both promises of the yes are kept: the old partner stays a friend of the user at level 1 and
// takes up with {3} at level 2.
constexpr PromoConsequence k197YesActs[] = {Relate(1), Relate(2, kSpeaker, kSubject)};
constexpr PromoPage k197Yes[] = {{.eyes = kHappy,
                                  .lineA = "Thanks, {1}! Don't worry,",
                                  .lineB = "{3} will be in good hands.",
                                  .acts = k197YesActs}};
// RelateEither is given two levels, -1 and 2, so the pursuit behind the user's back may end badly
// or succeed. The break with the user is a plain Relate and does not depend on which it is.
constexpr PromoConsequence k197NoActs[] = {Relate(-1), RelateEither(-1, 2, kSpeaker, kSubject)};
constexpr PromoPage k197No[] = {{.eyes = kAngry,
                                 .lineA = "Then I'll just have to pursue",
                                 .lineB = "{him} behind your back!",
                                 .acts = k197NoActs}};

// 198: a rival suitor.
constexpr PromoPage k198[] = {{.eyes = kNeutral,
                               .gesture = -6,
                               .lineA = "I know you're with {3}, {1},",
                               .lineB = "but I like you too."},
                              {.eyes = kHappy,
                               .gesture = -16,
                               .lineA = "Why don't you date me instead?",
                               .lineB = "I'd treat you much better."}};
// The yes makes the speaker and the user a couple and writes nothing about {3}, who by the words
// of the reply has not found out.
constexpr PromoPage k198Yes[] = {{.eyes = kHappy,
                                  .lineA = "Great! Let's hope",
                                  .lineB = "{3} doesn't find out...",
                                  .acts = kLovesUser}};
// Three plain acts, with the anger not wrapped in EveryTick as it is in the refusals of 157, 158,
// 159 and 189. The speaker falls out with both halves of the couple, as the reply threatens.
constexpr PromoConsequence k198NoActs[] = {AngerAt(), Relate(-1), Relate(-1, kSpeaker, kSubject)};
constexpr PromoPage k198No[] = {{.eyes = kAngry,
                                 .lineA = "Then I'll make the two of you",
                                 .lineB = "as miserable as I am!",
                                 .acts = k198NoActs}};

// Designated initialisers have to follow the order in which PromoScript declares its fields, so a
// new field cannot be added at any place in a row. A row with options also gives yes and no pages,
// while a one-sided talk leaves all four out. Rows 157 and 196 set no photoRole because their
// words name no third person.
constexpr PromoScript kScripts[] = {
    {.id = 157,
     .talk = k157,
     .optionA = "I love you too, {2}!",
     .optionB = "Sorry, I don't feel that way about you.",
     .yes = k157Yes,
     .no = k157No,
     .noOther = k157NoOther},
    {.id = 158,
     .talk = k158,
     .optionA = "Sure, I'd love to get to know {him} better!",
     .optionB = "Sorry, I don't think that would work.",
     .yes = k158Yes,
     .no = k158No,
     .photoRole = kSubject,
     .closing = k158Closing,
     .noOther = k158NoOther},
    {.id = 159,
     .talk = k159,
     .optionA = "Alright, I'll stay away from {3}.",
     .optionB = "No, {3} is my friend as well!",
     .yes = k159Yes,
     .no = k159No,
     .photoRole = kSubject},
    {.id = 160, .talk = k160, .photoRole = kSubject},
    {.id = 161, .talk = k161, .photoRole = kSubject},
    {.id = 162,
     .talk = k162,
     .optionA = "Alright, I'll stay away from {3}.",
     .optionB = "No, {3} is a good friend!",
     .yes = k162Yes,
     .no = k162No,
     .photoRole = kSubject},
    {.id = 163,
     .talk = k163,
     .optionA = "I'm not friends with {3}.",
     .optionB = "Sorry, I need to see other people!",
     .yes = k163Yes,
     .no = k163No,
     .photoRole = kSubject},
    {.id = 164, .talk = k164, .photoRole = kSubject},
    {.id = 176, .talk = k176, .photoRole = kSubject, .closing = k176Closing},
    {.id = 177, .talk = k177, .photoRole = kSubject, .closing = k177Closing},
    {.id = 178, .talk = k178, .photoRole = kSubject, .closing = kTurnOn},
    {.id = 179, .talk = k179, .photoRole = kSubject, .closing = kTurnOnSubject},
    {.id = 180, .talk = k180, .photoRole = kSubject},
    {.id = 185, .talk = k185, .photoRole = kSubject},
    {.id = 186, .talk = k186, .photoRole = kAddressee, .closing = kTurnOn},
    {.id = 187, .talk = k187, .photoRole = kSubject, .closing = k187Closing},
    {.id = 188, .talk = k188, .photoRole = kSubject, .closing = kTurnOnSubject},
    {.id = 189,
     .talk = k189,
     .optionA = "Yes, let's have a threesome!",
     .optionB = "No, I only want {3}.",
     .yes = k189Yes,
     .no = k189No,
     .photoRole = kSubject},
    {.id = 194, .talk = k194, .photoRole = kSubject},
    {.id = 195, .talk = k195, .photoRole = kSubject},
    {.id = 196,
     .talk = k196,
     .optionA = "OK, let's just be friends.",
     .optionB = "No, I want to be more than friends!",
     .yes = k196Yes,
     .no = k196No},
    {.id = 197,
     .talk = k197,
     .optionA = "Sure, {he}'s all yours.",
     .optionB = "No, find your own {boyfriend}!",
     .yes = k197Yes,
     .no = k197No,
     .photoRole = kSubject},
    {.id = 198,
     .talk = k198,
     .optionA = "Yes, I'll date you instead.",
     .optionB = "Sorry, I'm with {3}!",
     .yes = k198Yes,
     .no = k198No,
     .photoRole = kSubject},
};

}  // namespace

// The span looks straight at the constant table and copies nothing. The table lives as long as the
// program, so a caller may keep the span.
std::span<const PromoScript> LovePromoScripts() { return kScripts; }
