/*
 * Holds the talks people start over blows, thefts, seats, sides, clothes and killings, as constant
 * data with no logic of its own. Consequence lists and alternative wordings feed the pages, the
 * pages feed one script row per id, and PeerPromoScripts hands the rows out. Where a row asks a
 * question, its two options pair with the yes and no pages, while onAnswer and closing hold
 * effects that belong to the row and not to one reply. Rows and pages refer to the arrays above
 * them, so each array must be declared before its user and keep static storage.
 */
#include "conversations/promo_scripts_peers.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

// Short names keep the page rows readable. Page 110 is the one that takes a setting outside these
// three, kEyesKept.
constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;
// Only the positive poses used here have names; the negative gestures stay as plain numbers in the
// pages. A page that gives no gesture gets whatever default PromoPage declares.
constexpr int kApology = 92, kDemand = 186, kHappyPose = 481;  // gesture poses
// The using enum lines above open PromoEffect and PromoIf but not PromoMoment, so its values need
// these aliases to be written bare. Only 118, 145 and the second reply of 117 set a moment; the
// other pages keep the default.
constexpr PromoMoment kFirstLine = PromoMoment::kFirstLine, kMidPage = PromoMoment::kMidPage;

// Acts shared by many promos.
constexpr PromoConsequence kFallOut[] = {Relate(-1)};
// Shared by page acts (123, 154, 156) and by the closing of 110, so a change here alters all four
// talks.
constexpr PromoConsequence kMakeFriends[] = {Relate(1)};
// The relation goes to 0, between the 1 of kMakeFriends and the -1 of kFallOut: the feud ends
// without making friends. Both ends of a grudge fight, 148 and 149, use this list, so the outcome
// is the same whether loser or winner speaks.
constexpr PromoConsequence kMakePeace[] = {EveryTick(Calm()), Relate(0)};
// Used on the pages of 105 and 106, whose scripts then close with kTurnOn: the hatred belongs to
// the words and the anger to the end of the talk.
constexpr PromoConsequence kHateUser[] = {Hate()};
// Used only as a closing list. No closing list in this table wraps an effect in EveryTick; the
// wrapped form of AngerAt belongs to page acts.
constexpr PromoConsequence kTurnOn[] = {AngerAt()};
// The onAnswer step of the talks about a prop in the user's hands (103, 137, 143, 144, 146). A row
// has one onAnswer list for both answers, so this table draws no line between yielding and
// refusing at that step.
constexpr PromoConsequence kPutDown[] = {Act(kHandOver)};
// Closes 103, 144 and 146, the talks in which the speaker claims the prop as his due. 143 only
// asks for it and so has no such closing: there the fetch sits on the yes page alone.
constexpr PromoConsequence kFetch[] = {Act(kFetchProp)};
// The yes page of 103, 144 and 146. Both effects are wrapped in EveryTick because they are page
// acts, while kFetch is the single, unwrapped fetch for the closing.
constexpr PromoConsequence kFetchAndCalm[] = {EveryTick(Act(kFetchProp)), EveryTick(Calm())};
// For giving in to a taunt, in 137 and 139: the user gains a friend and the speaker calms down.
// Relate stays outside EveryTick here, as it does in every list of this table.
constexpr PromoConsequence kFriendsAndCalm[] = {Relate(1), EveryTick(Calm())};
// For page acts, with the anger wrapped in EveryTick. Its unwrapped twin is kFallOutThenAnger;
// pick between them by where the list is used, not by what it does.
constexpr PromoConsequence kFallOutInAnger[] = {Relate(-1), EveryTick(AngerAt())};
// The same two effects as kFallOutInAnger but unwrapped, for the closings of 111 and 114.
constexpr PromoConsequence kFallOutThenAnger[] = {Relate(-1), AngerAt()};

// 101: warned after a blow.
constexpr PromoPage k101[] = {{.eyes = kAngry,
                               .lineA = "What's your problem, {1}?",
                               .lineB = "Touch me again and we're fighting!",
                               .acts = kFallOut}};

// 102: a friend of the one hurt warns the user off.
constexpr PromoConsequence k102Acts[] = {Relate(-11)};
// Words that name {3} go with photoRole = kSubject in the script row. The two match throughout
// this table, so a line that starts naming {3} needs that setting too.
constexpr PromoPage k102[] = {{.eyes = kAngry,
                               .lineA = "Watch who you mess with, {1}.",
                               .lineB = "{3} is a friend of mine!",
                               .acts = k102Acts}};

// 103: a snatched prop wanted back.
constexpr PromoPage k103[] = {{.eyes = kAngry,
                               .gesture = kDemand,
                               .lineA = "That {prop} is mine, {1}!",
                               .lineB = "Give it back or I'll show you what it's for."}};
// Saying yes costs nothing: there is no Relate in these acts, only the fetch and the calming.
// Compare 143, where giving the prop freely also earns a relation of 1.
constexpr PromoPage k103Yes[] = {{.eyes = kAngry,
                                  .lineA = "Give me what's mine, before I take",
                                  .lineB = "something more valuable from you!",
                                  .acts = kFetchAndCalm}};
// Hate is given once while the anger is wrapped in EveryTick. The refusal of 146 wraps both, so
// the two lists cannot simply be shared.
constexpr PromoConsequence k103NoActs[] = {Hate(), EveryTick(AngerAt())};
constexpr PromoPage k103No[] = {{.eyes = kAngry,
                                 .gesture = -8,
                                 .lineA = "You'd better know how to use it,",
                                 .lineB = "because I'll beat you until you give it up!",
                                 .acts = k103NoActs}};

// 104 and 105: a near-killing and a killing witnessed.
constexpr PromoConsequence k104Acts[] = {Relate(1, kSpeaker, kSubject), Hate()};
constexpr PromoPage k104[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "{3} almost died because of you!",
                               .lineB = "Maybe you're the one who needs taking out.",
                               .acts = k104Acts}};
constexpr PromoPage k105[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "I saw what you did to {3}, {1}.",
                               .lineB = "I'll make you suffer the same fate!",
                               .acts = kHateUser}};

// 106: the survivor's grudge; 107: the attacker's apology.
constexpr PromoPage k106[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "You could have killed me, {1}!",
                               .lineB = "You should have finished me off. Now you're mine!",
                               .acts = kHateUser}};
// The apology touches the speaker's feeling and temper but holds no Relate, so it does not by
// itself make friends as kMakeFriends would. Here Calm is a single effect, not wrapped in
// EveryTick as in the other lists.
constexpr PromoConsequence k107Acts[] = {Act(kOwnFeeling, 0), Calm()};
constexpr PromoPage k107[] = {{.eyes = kHappy,
                               .gesture = kApology,
                               .lineA = "I didn't mean for anyone to get hurt.",
                               .lineB = "I was so angry, things got out of control.",
                               .acts = k107Acts}};

// 108: a call for help against the subject.
constexpr PromoPage k108[] = {{.eyes = kAngry,
                               .gesture = -5,
                               .lineA = "Help me, {1}! I'm not sure",
                               .lineB = "I can handle {3} on my own."}};
// Saying yes pulls the user into the fight. The roles are written out because the user, not the
// speaker, is the one who comes to hate the subject and to befriend the speaker. The three anger
// entries cover subject against user, user against subject and speaker against subject.
constexpr PromoConsequence k108YesActs[] = {
    Hate(kAddressee, kSubject),
    Relate(1, kAddressee, kSpeaker),
    EveryTick(AngerAt(kSubject, kAddressee)),
    EveryTick(AngerAt(kAddressee, kSubject)),
    EveryTick(AngerAt(kSpeaker, kSubject)),
};
constexpr PromoPage k108Yes[] = {{.eyes = kHappy,
                                  .gesture = -5,
                                  .lineA = "The cavalry has arrived!",
                                  .lineB = "Let's get {him} together!",
                                  .acts = k108YesActs}};
// Refusing swaps the user's loyalties: -1 with the speaker and 1 with the subject, where yes gives
// 1 with the speaker and hatred for the subject. The speaker then turns on the user as well, while
// the subject is kept angry at the speaker.
constexpr PromoConsequence k108NoActs[] = {
    Relate(-1, kAddressee, kSpeaker),
    Relate(1, kAddressee, kSubject),
    EveryTick(AngerAt()),
    EveryTick(AngerAt(kSubject, kSpeaker)),
};
constexpr PromoPage k108No[] = {{.eyes = kAngry,
                                 .gesture = -8,
                                 .lineA = "Thanks for nothing, {1}.",
                                 .lineB = "Don't expect me to ever help you either!",
                                 .acts = k108NoActs}};
// The speaker's quarrel with the subject does not depend on the answer, so it stands in the
// closing and not in both reply lists.
constexpr PromoConsequence k108Closing[] = {Relate(-1, kSpeaker, kSubject)};

// 109: a team-mate confides his secret identity.
constexpr PromoLines k109Lines[] = {
    {kSpeakerFond, "Since we're such good friends, you should know", nullptr},
    {kSpeakerInCostume, nullptr, "that my real identity is '{civilian}'."},
};
// The default words suit a speaker out of costume, who reveals {super}; the costume row reveals
// {civilian} instead. The name told is thus the one the user cannot see, which is why the script
// row also sets photoOtherIdentity, the only one to do so.
constexpr PromoPage k109[] = {{.eyes = kHappy,
                               .lineA = "Since we're on the same side, you should know",
                               .lineB = "that I'm the one behind '{super}'.",
                               .variants = k109Lines}};
// Here the user is the one who changes, so both effects put kAddressee first: he warms to the
// speaker and learns the speaker's identity. Swapping the roles would have the speaker learn about
// the user.
constexpr PromoConsequence k109Closing[] = {Relate(1, kAddressee, kSpeaker),
                                            Act(kLearnIdentity, 0, kAddressee, kSpeaker)};

// 110 and 111: a team-mate's welcome, warm or cool.
constexpr PromoLines k110Lines[] = {
    {kAddresseeVillain, "So you're a fellow criminal, {1}?", "I'm {2}. I'll see you around."},
    {kAddresseeHero, "I hear you're a hero too, {1}.", "Pleased to meet you. I'm {2}."},
};
// The page has no acts; the friendship comes from the script's closing. 111, the cool welcome,
// closes with kFallOutThenAnger instead.
constexpr PromoPage k110[] = {{.eyes = kEyesKept,
                               .lineA = "Glad to meet another independent thinker.",
                               .lineB = "We need to stick together, {1}.",
                               .variants = k110Lines}};
constexpr PromoPage k111[] = {{.eyes = kAngry,
                               .lineA = "Being on the same side doesn't",
                               .lineB = "make us friends. Stay out of my way!"}};

// 112: a team-mate of the one hurt defends him.
constexpr PromoLines k112Lines[] = {
    {kSpeakerHero, "{3} is a hero, {1}.", "So what kind of person does that make you?"},
};
// Acts and variants can share this page because the choice rests on the speaker's side, which
// Relate does not touch. Pages that choose words by feeling, 109 and 115, leave the relation
// change to the closing.
constexpr PromoPage k112[] = {{.eyes = kAngry,
                               .gesture = -12,
                               .lineA = "{3} is on my side, {1}.",
                               .lineB = "An attack on {him} is an attack on me!",
                               .acts = kFallOut,
                               .variants = k112Lines}};

// 113: a stolen prop; 114: a deserter.
constexpr PromoLines k113Lines[] = {
    {kSpeakerVillain, "I hope it was worth it, {1},",
     "because I'll kill you for stealing my {prop}!"},
};
constexpr PromoPage k113[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "Everything has a price, {1},",
                               .lineB = "and you'll pay for stealing that {prop}!",
                               .variants = k113Lines}};
// The fetch, the hatred and nothing on the page itself: the thief hears the whole threat before
// this list has its turn. Hate is used here in place of the -1 that milder talks give.
constexpr PromoConsequence k113Closing[] = {Act(kFetchProp), Hate()};
// Both rows look at the side the user is on now, after leaving. One who joined the villains is
// asked how he could; one who joined the heroes is told he will die like one; one who joined
// nobody gets the default, "You seem to stand for nothing now".
constexpr PromoLines k114Lines[] = {
    {kAddresseeVillain, "How could you turn your back on us", "to become a villain, {1}?"},
    {kAddresseeHero, "You picked the wrong side, {1}.", "Now you'll die like a hero!"},
};
constexpr PromoPage k114[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "You seem to stand for nothing now, {1}.",
                               .lineB = "People like you only care about themselves.",
                               .variants = k114Lines}};

// 115: a friend hit; 117: a team-mate hit.
constexpr PromoLines k115Lines[] = {{kSpeakerLoves, "I thought you loved me, {1}!", nullptr}};
constexpr PromoPage k115[] = {{.eyes = kAngry,
                               .lineA = "I thought we were friends, {1}!",
                               .lineB = "Why would you treat me like this?",
                               .variants = k115Lines}};
constexpr PromoPage k117[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "What's your problem, {1}?",
                               .lineB = "Whose side are you actually on?"}};
// These replace the options in the script row, which are worded for a villain. An addressee who is
// not a hero therefore gets the villain's wording. The order must match: the first answer stays
// loyal and the second quits, since the yes and no pages are the same for both sides.
constexpr PromoLines k117Answers[] = {
    {kAddresseeHero, "I'm still a hero!", "I don't want to be a hero anymore."},
};
// Staying loyal has no acts, so this branch leaves relations, tempers and teams as they were.
constexpr PromoPage k117Yes[] = {{.eyes = kAngry,
                                  .lineA = "Then act like one, {1},",
                                  .lineB = "and stop trying to start a civil war!"}};
// Quitting moves the user to team 0, turns the speaker angry and sets the relation to -1.
// kAddressee is named in the team change so that it is the user who leaves and not the speaker.
constexpr PromoConsequence k117NoActs[] = {EveryTick(AngerAt()), Act(kJoinTeam, 0, kAddressee),
                                           Relate(-1)};
// Chosen by the speaker's side, not the user's, because the acts of this same page change the
// user's team. A villain speaker gives this warning; the page's default, doubting that the user
// was ever a hero, is for the rest.
constexpr PromoLines k117NoLines[] = {
    {kSpeakerVillain, "You'd better watch your back, {1}.", "Whoever isn't with us is against us!"},
};
constexpr PromoPage k117No[] = {{.eyes = kAngry,
                                 .lineA = "I doubt you were ever a hero, {1}.",
                                 .lineB = "It all makes sense now!",
                                 .acts = k117NoActs,
                                 .moment = kMidPage,
                                 .variants = k117NoLines}};

// 118: a disturbed television.
constexpr PromoConsequence k118Acts[] = {Relate(-1), EveryTick(AngerAt())};
constexpr PromoPage k118[] = {{.eyes = kNeutral,
                               .lineA = "Hey, I was watching that, {1}!",
                               .lineB = "If there's no TV, I'll make a spectacle of you!",
                               .acts = k118Acts,
                               .moment = kFirstLine}};

// 119 and 120: the user stepped into someone's fight.
constexpr PromoConsequence k119Acts[] = {Relate(1), Relate(-1, kSubject, kAddressee)};
constexpr PromoPage k119[] = {{.eyes = kHappy,
                               .gesture = -5,
                               .lineA = "Thanks for getting {3}, {1}.",
                               .lineB = "That idiot needed a lesson!",
                               .acts = k119Acts}};
constexpr PromoPage k120[] = {{.eyes = kAngry,
                               .lineA = "I don't need your help to handle {3}.",
                               .lineB = "Mind your own business and stop interfering!",
                               .acts = kFallOut}};

// 121: butting into a fight; 122: an ally steps in.
constexpr PromoConsequence k121Acts[] = {Relate(-1), Relate(1, kSubject, kAddressee)};
constexpr PromoPage k121[] = {{.eyes = kAngry,
                               .lineA = "Mind your own business, {1}!",
                               .lineB = "Want to be a hero? I'll make you die like one!",
                               .acts = k121Acts}};
// The relations of 119 plus the speaker's own hatred of the subject, since here the speaker is
// joining the fight and not merely giving thanks.
constexpr PromoConsequence k122Acts[] = {Relate(1), Relate(-1, kSubject, kAddressee),
                                         Hate(kSpeaker, kSubject)};
constexpr PromoPage k122[] = {{.eyes = kHappy,
                               .gesture = -5,
                               .lineA = "Don't worry, {1}.",
                               .lineB = "I'll take care of {3} for you!",
                               .acts = k122Acts}};
// Roles are spelled out because the alert runs from the speaker to the subject; the user is not
// part of it.
constexpr PromoConsequence k122Closing[] = {Act(kAlert, 0, kSpeaker, kSubject)};

// 123 and 124: a gift welcome and unwelcome.
constexpr PromoPage k123[] = {{.eyes = kHappy,
                               .lineA = "Thanks for this {prop}, {1}!",
                               .lineB = "I know exactly what I'll do with it.",
                               .acts = kMakeFriends}};
constexpr PromoPage k124[] = {{.eyes = kAngry,
                               .lineA = "What am I supposed to do with this {prop}?",
                               .lineB = "I ought to beat you to death with it!",
                               .acts = kFallOut}};

// 125 and 126: relief in public, before the speaker or behind him.
constexpr PromoPage k125[] = {{.eyes = kAngry,
                               .lineA = "Want to piss on me too, {1}?",
                               .lineB = "I'll beat the piss out of you!",
                               .acts = kFallOut}};
constexpr PromoPage k126[] = {{.eyes = kAngry,
                               .lineA = "Want to crap on me too, {1}?",
                               .lineB = "I'll beat the crap out of you!",
                               .acts = kFallOut}};

// 131 to 134: a bed or a seat wanted, or the ruling side's ground.
constexpr PromoConsequence k131Up[] = {EveryTick(Act(kGetUp, kLeaveBed))};
constexpr PromoConsequence k132Up[] = {EveryTick(Act(kGetUp, kLeaveSeat))};
// 133 objects to sleeping as such, so the flags are combined: a bed, or a seat slept in. With
// kLeaveBed alone, someone asleep in a chair would not be covered.
constexpr PromoConsequence k133Up[] = {EveryTick(Act(kGetUp, kLeaveBed | kLeaveSeatAsleep))};
constexpr PromoConsequence kItemAndCalm[] = {EveryTick(Act(kFetchItem)), EveryTick(Calm())};
// The refusal of a personal claim, 131 and 132: relation -1, plus the item and the anger. The
// ruling side's claims, 133 and 134, use kItemHate, which has hatred in place of the falling out.
constexpr PromoConsequence kItemFallOut[] = {Relate(-1), EveryTick(Act(kFetchItem)),
                                             EveryTick(AngerAt())};
constexpr PromoConsequence kItemHate[] = {EveryTick(Hate()), EveryTick(Act(kFetchItem)),
                                          EveryTick(AngerAt())};
// Closes all four talks of this group. Like kFetch for props, it is the single form of what the
// reply pages wrap in EveryTick.
constexpr PromoConsequence kItem[] = {Act(kFetchItem)};
constexpr PromoPage kNightmare[] = {{.eyes = kAngry,
                                     .gesture = -5,
                                     .lineA = "If you insist on dreaming,",
                                     .lineB = "I'll give you a nightmare!",
                                     .acts = kItemFallOut}};
// The same words and gesture as kNightmare; only the acts differ, hatred instead of a falling out.
// Change the wording in both if 131 and 133 are to keep sounding alike.
constexpr PromoPage kNightmareHate[] = {{.eyes = kAngry,
                                         .gesture = -5,
                                         .lineA = "If you insist on dreaming,",
                                         .lineB = "I'll give you a nightmare!",
                                         .acts = kItemHate}};
constexpr PromoPage k131[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "I want to sleep there, {1}.",
                               .lineB = "Get off before I drag you off!"}};
constexpr PromoPage k131Yes[] = {{.eyes = kNeutral,
                                  .lineA = "Thanks for keeping it warm.",
                                  .lineB = "Now go away and let me sleep.",
                                  .acts = kItemAndCalm}};
constexpr PromoPage k132[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "That's my seat, {1}.",
                               .lineB = "Give it up or I'll sit on you!"}};
constexpr PromoPage k132Yes[] = {{.eyes = kNeutral,
                                  .lineA = "The throne belongs to the king.",
                                  .lineB = "You can sit at my feet.",
                                  .acts = kItemAndCalm}};
constexpr PromoPage k132No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "If you won't get off,",
                                 .lineB = "I'll drag you off!",
                                 .acts = kItemFallOut}};
constexpr PromoPage k133[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "My side owns {place}, {1}.",
                               .lineB = "You can't sleep here!"}};
constexpr PromoPage k133Yes[] = {{.eyes = kAngry,
                                  .gesture = -12,
                                  .lineA = "Now get out of {place}",
                                  .lineB = "and sleep in the gutter where you belong!",
                                  .acts = kItemAndCalm}};
// {mapname} follows "The" here, while {place} in the other lines stands without an article. The
// two are not interchangeable without rewording the sentence.
constexpr PromoPage k134[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "You can't sit there, {1}.",
                               .lineB = "The {mapname} belongs to my side!"}};
constexpr PromoPage k134Yes[] = {{.eyes = kAngry,
                                  .gesture = -12,
                                  .lineA = "Now get out of {place}",
                                  .lineB = "and find somewhere else to sit!",
                                  .acts = kItemAndCalm}};
constexpr PromoPage k134No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "If you won't get off your backside,",
                                 .lineB = "I'll kick it!",
                                 .acts = kItemHate}};

// 137: caught reading; 139: caught sweeping.
constexpr PromoPage k137[] = {{.eyes = kAngry,
                               .lineA = "Look at the little bookworm, {1}!",
                               .lineB = "Think you're cleverer than everybody?"},
                              {.eyes = kAngry,
                               .gesture = -5,
                               .lineA = "Books are only good for hitting people.",
                               .lineB = "Put it down or I'll show you!"}};
constexpr PromoPage k137Yes[] = {{.eyes = kHappy,
                                  .lineA = "See? I taught you something",
                                  .lineB = "that no book ever could!",
                                  .acts = kFriendsAndCalm}};
constexpr PromoPage k137No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "We'll see how clever you are",
                                 .lineB = "once I knock your brain cells out!",
                                 .acts = kFallOutInAnger}};
constexpr PromoPage k139[] = {{.eyes = kAngry,
                               .lineA = "Look at the little drudge, {1}!",
                               .lineB = "Want to shine my shoes too?"},
                              {.eyes = kNeutral,
                               .lineA = "Only fools work, {1}.",
                               .lineB = "Drop it and come hang out with me."}};
// Two effects where 137 has one: a held item is let go as well as a prop handed over. No reply or
// closing of 137 or 139 fetches anything, because the speaker wants the user to stop and not to
// own the thing.
constexpr PromoConsequence k139Answer[] = {Act(kLetGoItem), Act(kHandOver)};
constexpr PromoPage k139Yes[] = {{.eyes = kHappy,
                                  .lineA = "Good for you, {1}!",
                                  .lineB = "Let everybody else do the heavy work.",
                                  .acts = kFriendsAndCalm}};
constexpr PromoPage k139No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "Since you enjoy being stepped on,",
                                 .lineB = "I'll put you out of your misery!",
                                 .acts = kFallOutInAnger}};

// 142: treatment offered.
constexpr PromoPage k142[] = {{.eyes = kHappy,
                               .gesture = kHappyPose,
                               .lineA = "I have some medical training, {1}.",
                               .lineB = "Let me treat that injury for you."}};
// Accepting brings friendship along with the healing. Both are single effects, so the treatment is
// not repeated through EveryTick.
constexpr PromoConsequence k142Heal[] = {Relate(1), Act(kHeal)};
constexpr PromoPage k142Yes[] = {{.eyes = kHappy,
                                  .gesture = kHappyPose,
                                  .lineA = "I'm such a good doctor,",
                                  .lineB = "I can heal you just by talking!",
                                  .acts = k142Heal}};
// Turning treatment down has no acts: the speaker sulks, but the relation stays as it was.
constexpr PromoPage k142No[] = {{.eyes = kAngry,
                                 .lineA = "Good luck, {1}. Without surgery",
                                 .lineB = "you'll be nursing that a while yet."}};

// 143 and 144: a prop asked for, and demanded.
constexpr PromoPage k143[] = {{.eyes = kHappy,
                               .gesture = -8,
                               .lineA = "Can I have that {prop}, {1}?",
                               .lineB = "I've been looking for one all day."}};
// kFetchAndCalm with a friendship added, because this prop was asked for politely. It needs its
// own list since 144, the same request as a demand, gives no thanks.
constexpr PromoConsequence k143YesActs[] = {Relate(1), EveryTick(Act(kFetchProp)),
                                            EveryTick(Calm())};
constexpr PromoPage k143Yes[] = {{.eyes = kHappy,
                                  .lineA = "Thanks for the {prop}, {1}!",
                                  .lineB = "I hope I can return the favour.",
                                  .acts = k143YesActs}};
constexpr PromoPage k143No[] = {{.eyes = kAngry,
                                 .lineA = "Fine, I'll get one somewhere else.",
                                 .lineB = "Don't come crying to me next time!",
                                 .acts = kFallOutInAnger}};
constexpr PromoPage k144[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "Give me that {prop}, {1}.",
                               .lineB = "I deserve it more than you do."}};
constexpr PromoPage k144Yes[] = {{.eyes = kAngry,
                                  .lineA = "Like taking candy from a baby!",
                                  .lineB = "Everything you own is mine from now on.",
                                  .acts = kFetchAndCalm}};
constexpr PromoPage k144No[] = {{.eyes = kAngry,
                                 .gesture = -8,
                                 .lineA = "If you won't hand it over,",
                                 .lineB = "I'll beat you until you give it up!",
                                 .acts = kFallOutInAnger}};

// 145: a prop snatched from the user; 146: the ruling side's property; 147: no digging.
constexpr PromoPage k145[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "This {prop} is mine now, {1}!",
                               .lineB = "In future, everything you own is mine.",
                               .acts = kFallOut,
                               .moment = kFirstLine}};
// {verb} and {props} adapt one line to whatever is held, and {a prop} in the yes page brings its
// own article, so none may be written in front of it.
constexpr PromoPage k146[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "Everything in {place} belongs to my side.",
                               .lineB = "You can't {verb} our {props}!"}};
constexpr PromoPage k146Yes[] = {{.eyes = kAngry,
                                  .gesture = -12,
                                  .lineA = "Now get out of {place}",
                                  .lineB = "and go find {a prop} somewhere else!",
                                  .acts = kFetchAndCalm}};
// Both effects are repeated and no relation is set, which makes refusing the ruling side harsher
// than refusing 144, where the relation becomes -1.
constexpr PromoConsequence k146NoActs[] = {EveryTick(AngerAt()), EveryTick(Hate())};
constexpr PromoPage k146No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "Then I'll take it from you",
                                 .lineB = "by force, {1}!",
                                 .acts = k146NoActs}};
constexpr PromoPage k147[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "Don't dig tunnels in {place},",
                               .lineB = "unless you want to be buried here!"}};
// The whole penalty is in the closing because the page is a warning without a question. The fetch
// here is kFetchHeld, not the kFetchProp of the other prop talks.
constexpr PromoConsequence k147Closing[] = {Act(kFetchHeld), AngerAt(), Relate(-1)};

// 148 and 149: a grudge fight over, from the loser and from the winner.
constexpr PromoPage k148[] = {{.eyes = kHappy,
                               .gesture = -4,
                               .lineA = "OK, {1}, you win.",
                               .lineB = "I don't want any more beef with you.",
                               .acts = kMakePeace}};
constexpr PromoPage k149[] = {{.eyes = kAngry,
                               .lineA = "Let that be the end of it, {1}.",
                               .lineB = "Hopefully you've learnt your lesson.",
                               .acts = kMakePeace}};

// 150: hit by a team-mate's shot.
constexpr PromoPage k150[] = {{.eyes = kAngry,
                               .lineA = "Watch where you're aiming, {1}!",
                               .lineB = "You almost killed me!",
                               .acts = kFallOut}};

// 151 and 152: clothes.
constexpr PromoPage k151[] = {{.eyes = kAngry,
                               .gesture = kHappyPose,
                               .lineA = "What are you wearing, {1}?",
                               .lineB = "You look dressed for a fancy-dress party!"},
                              {.eyes = kHappy,
                               .gesture = -16,
                               .lineA = "I'm the one who sets the trends.",
                               .lineB = "You should copy my style!"}};
// kCopyCostume takes the model first and the wearer second: here the user agrees to dress like the
// speaker, so it is speaker, then addressee. This is the reverse of kLearnIdentity, which names
// the one who gains first.
constexpr PromoConsequence k151Copy[] = {Act(kCopyCostume, 0, kSpeaker, kAddressee), Relate(1)};
constexpr PromoPage k151Yes[] = {{.eyes = kHappy,
                                  .gesture = kHappyPose,
                                  .lineA = "That's better, {1}!",
                                  .lineB = "Now everybody knows you're with me.",
                                  .acts = k151Copy}};
constexpr PromoPage k151No[] = {{.eyes = kAngry,
                                 .lineA = "You know so little about fashion,",
                                 .lineB = "you'll get to know my shoes instead!",
                                 .acts = kFallOut}};
constexpr PromoPage k152[] = {{.eyes = kHappy,
                               .gesture = kHappyPose,
                               .lineA = "I love what you're wearing, {1}!",
                               .lineB = "Can I dress like that too?"}};
// The speaker asked to wear the user's costume, so the model is now the addressee. With the order
// of 151 the user would end up in the speaker's clothes after being complimented on his own.
constexpr PromoConsequence k152Copy[] = {Act(kCopyCostume, 0, kAddressee, kSpeaker), Relate(1)};
constexpr PromoPage k152Yes[] = {{.eyes = kHappy,
                                  .gesture = -17,
                                  .lineA = "Do I look as good as I feel?",
                                  .lineB = "Now everybody knows we're a dynamic duo!",
                                  .acts = k152Copy}};
constexpr PromoPage k152No[] = {{.eyes = kAngry,
                                 .lineA = "I was only being polite, {1}.",
                                 .lineB = "You should be begging to dress like me!",
                                 .acts = kFallOut}};

// 153 and 154: a killing blamed and thanked.
constexpr PromoConsequence k153Acts[] = {Relate(-11)};
constexpr PromoPage k153[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "Everybody knows you were responsible",
                               .lineB = "for what happened to {3}, {1}."},
                              {.eyes = kAngry,
                               .gesture = -5,
                               .lineA = "{He} was a good friend of mine,",
                               .lineB = "and I'll make you pay for it!",
                               .acts = k153Acts}};
constexpr PromoPage k154[] = {{.eyes = kHappy,
                               .lineA = "Thanks for getting rid of {3}, {1}.",
                               .lineB = "It was time somebody took out the trash.",
                               .acts = kMakeFriends}};

// 155 and 156: the user in the way of a team-mate's shot.
constexpr PromoPage k155[] = {{.eyes = kHappy,
                               .gesture = -6,
                               .lineA = "Get out of the way, {1}!",
                               .lineB = "I'm not aiming at you, but I will if I must!",
                               .acts = kFallOut}};
constexpr PromoPage k156[] = {{.eyes = kHappy,
                               .gesture = -6,
                               .lineA = "Sorry, {1}!",
                               .lineB = "I hit you by accident.",
                               .acts = kMakeFriends}};

// Ids rise and none repeats; keep a new one unique so a row can be told by its id. A row with a
// question has both options and both reply pages, and one without has none of the four. Designated
// initializers must follow the order of the struct's members, which is why photoRole comes before
// closing. Members left out take their defaults.
constexpr PromoScript kScripts[] = {
    {.id = 101, .talk = k101},
    {.id = 102, .talk = k102, .photoRole = kSubject},
    {.id = 103,
     .talk = k103,
     .optionA = "Sorry, you can have it back.",
     .optionB = "No, it's mine now!",
     .yes = k103Yes,
     .no = k103No,
     .onAnswer = kPutDown,
     .closing = kFetch},
    {.id = 104, .talk = k104, .photoRole = kSubject, .closing = kTurnOn},
    {.id = 105, .talk = k105, .photoRole = kSubject, .closing = kTurnOn},
    {.id = 106, .talk = k106, .closing = kTurnOn},
    {.id = 107, .talk = k107},
    {.id = 108,
     .talk = k108,
     .optionA = "OK, I'll deal with {3}.",
     .optionB = "No, fight your own battles!",
     .yes = k108Yes,
     .no = k108No,
     .photoRole = kSubject,
     .closing = k108Closing},
    {.id = 109, .talk = k109, .closing = k109Closing, .photoOtherIdentity = true},
    {.id = 110, .talk = k110, .closing = kMakeFriends},
    {.id = 111, .talk = k111, .closing = kFallOutThenAnger},
    {.id = 112, .talk = k112, .photoRole = kSubject, .closing = kTurnOn},
    {.id = 113, .talk = k113, .closing = k113Closing},
    {.id = 114, .talk = k114, .closing = kFallOutThenAnger},
    {.id = 115, .talk = k115, .closing = kFallOut},
    {.id = 117,
     .talk = k117,
     .optionA = "I'm still a villain!",
     .optionB = "I don't want to be evil anymore.",
     .yes = k117Yes,
     .no = k117No,
     .answers = k117Answers},
    {.id = 118, .talk = k118},
    {.id = 119, .talk = k119, .photoRole = kSubject},
    {.id = 120, .talk = k120, .photoRole = kSubject},
    {.id = 121, .talk = k121, .closing = kTurnOn},
    {.id = 122, .talk = k122, .photoRole = kSubject, .closing = k122Closing},
    {.id = 123, .talk = k123},
    {.id = 124, .talk = k124, .closing = kTurnOn},
    {.id = 125, .talk = k125, .closing = kTurnOn},
    {.id = 126, .talk = k126, .closing = kTurnOn},
    {.id = 131,
     .talk = k131,
     .optionA = "Alright, you can have it.",
     .optionB = "No, I was here first!",
     .yes = k131Yes,
     .no = kNightmare,
     .onAnswer = k131Up,
     .closing = kItem},
    {.id = 132,
     .talk = k132,
     .optionA = "Alright, you can have it.",
     .optionB = "No, I was here first!",
     .yes = k132Yes,
     .no = k132No,
     .onAnswer = k132Up,
     .closing = kItem},
    {.id = 133,
     .talk = k133,
     .optionA = "Sorry, I'll get up.",
     .optionB = "No, let me sleep!",
     .yes = k133Yes,
     .no = kNightmareHate,
     .onAnswer = k133Up,
     .closing = kItem},
    {.id = 134,
     .talk = k134,
     .optionA = "Sorry, I'll get up.",
     .optionB = "No, I can sit wherever I want!",
     .yes = k134Yes,
     .no = k134No,
     .onAnswer = k132Up,
     .closing = kItem},
    {.id = 137,
     .talk = k137,
     .optionA = "OK, reading is boring anyway!",
     .optionB = "No, I'm enjoying this book.",
     .yes = k137Yes,
     .no = k137No,
     .onAnswer = kPutDown},
    {.id = 139,
     .talk = k139,
     .optionA = "OK, I need a break anyway!",
     .optionB = "No, I need the money.",
     .yes = k139Yes,
     .no = k139No,
     .onAnswer = k139Answer},
    {.id = 142,
     .talk = k142,
     .optionA = "Yes, please heal me!",
     .optionB = "No, it will heal naturally.",
     .yes = k142Yes,
     .no = k142No},
    {.id = 143,
     .talk = k143,
     .optionA = "Sure, you can have this {prop}.",
     .optionB = "No, get your own {prop}!",
     .yes = k143Yes,
     .no = k143No,
     .onAnswer = kPutDown},
    {.id = 144,
     .talk = k144,
     .optionA = "OK, you can have this {prop}.",
     .optionB = "No, get your own {prop}!",
     .yes = k144Yes,
     .no = k144No,
     .onAnswer = kPutDown,
     .closing = kFetch},
    {.id = 145, .talk = k145},
    {.id = 146,
     .talk = k146,
     .optionA = "Sorry, I'll put it back.",
     .optionB = "No, it's mine now!",
     .yes = k146Yes,
     .no = k146No,
     .onAnswer = kPutDown,
     .closing = kFetch},
    {.id = 147, .talk = k147, .closing = k147Closing},
    {.id = 148, .talk = k148},
    {.id = 149, .talk = k149},
    {.id = 150, .talk = k150},
    {.id = 151,
     .talk = k151,
     .optionA = "OK, I'll dress like you!",
     .optionB = "No, you look even worse.",
     .yes = k151Yes,
     .no = k151No},
    {.id = 152,
     .talk = k152,
     .optionA = "Sure, let's both wear this costume!",
     .optionB = "No, find your own style.",
     .yes = k152Yes,
     .no = k152No},
    {.id = 153, .talk = k153, .photoRole = kSubject, .closing = kTurnOn},
    {.id = 154, .talk = k154, .photoRole = kSubject},
    {.id = 155, .talk = k155},
    {.id = 156, .talk = k156},
};

}  // namespace

// The span covers the whole array, whose length comes from its rows, so adding a talk needs no
// count. The array is constexpr with static storage: the span stays valid for the whole run and
// can be taken even during static initialisation.
std::span<const PromoScript> PeerPromoScripts() { return kScripts; }
