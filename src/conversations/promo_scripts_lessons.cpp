/*
 * Teaches the player the game's commands and rules through spoken lessons, each a run of pages
 * without a question. Lesson wraps every run in the same kind of script row, so lessons differ
 * only in id and pages and share their closing. Where wording depends on the control device, the
 * page holds one version and its variants replace it for other devices, line by line. A page may
 * also carry an effect, which lets an action accompany the words. The finished rows are gathered
 * in kLessons and handed out as a span.
 */
#include "conversations/promo_scripts_lessons.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

// A page without .eyes takes whatever default PromoPage declares. kNeutral is written out only
// once, on the last page of lesson 1.
constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;
// These go to kDemonstrate as its argument and are not .gesture numbers like those on the other
// pages. Nothing here checks them, so they have to stay in step with the states the act can play.
constexpr int kPickUpState = 44, kDropState = 45;  // the actions lesson 10 shows

// Every lesson ends the same way: it counts, and a teacher in the scene becomes a friend.
constexpr PromoConsequence kLessonDone[] = {Act(kCountLesson), Act(kBefriend, 1)};

// 1: the toilet.
constexpr PromoPage k601[] = {
    {.eyes = kAngry,
     .gesture = 1074,
     .lineA = "Listen, {1}. Everyone needs the toilet",
     .lineB = "at some point, no matter who they are."},
    {.eyes = kHappy,
     .gesture = -12,
     .lineA = "When the urge comes, go and find",
     .lineB = "a bathroom as soon as you can."},
    {.eyes = kNeutral,
     .gesture = 1075,
     .lineA = "And if there's no toilet at hand,",
     .lineB = "hold on to some tissue, just in case."},
};

// 2: running.
constexpr PromoLines k602Run[] = {
    {kGamepad, "Hold the (A) button while moving to run,"},
    {kPlayStationPad, "Hold the (X) button while moving to run,"},
    {kSwipeControl, "To run, swipe your finger quickly", "toward wherever you want to go."},
};
// A variant can replace one line or both. The pad rows give only the first, so "or press it alone
// to charge straight ahead." still follows them. The swipe row gives both, because that second
// line speaks of a button. It also stands last, so that it prevails should a pad row hold as well.
constexpr PromoPage k602[] = {
    {.lineA = "{1}, you look like you need", .lineB = "to get places in a hurry."},
    {.eyes = kHappy,
     .lineA = "Hold the (R) button while moving to run,",
     .lineB = "or press it alone to charge straight ahead.",
     .variants = k602Run},
    {.lineA = "Running tires you out much faster, though,",
     .lineB = "and it drains a superhuman's energy."},
    {.lineA = "Then again, some people have super speed",
     .lineB = "and hardly ever run out of breath."},
};

// 3: fighting.
constexpr PromoLines k603Attack[] = {
    {kGamepad, nullptr, "the (X) button to charge an attack."},
    {kPlayStationPad, nullptr, "the SQUARE button to charge an attack."},
};
// The nullptr in k603Attack keeps "Walk up to your target and hold" and swaps only the end of the
// sentence. Button letters belong to different sets, so check the condition before copying one
// between lessons: (A) is attack in this page's own wording but run in the kGamepad row of lesson
// 2, and (X) is attack for kGamepad here but run for kPlayStationPad there.
constexpr PromoPage k603[] = {
    {.eyes = kAngry,
     .gesture = 2,
     .lineA = "Face it, {1}: in this city",
     .lineB = "you have to fight to survive."},
    {.eyes = kHappy,
     .gesture = 24,
     .lineA = "Walk up to your target and hold",
     .lineB = "the (A) button to charge an attack.",
     .variants = k603Attack},
    {.eyes = kHappy,
     .lineA = "Then let go at just the right moment",
     .lineB = "to unleash everything you've charged."},
    {.gesture = -5,
     .lineA = "Hold a direction for a quick upper attack,",
     .lineB = "or stand still for a slow lower one."},
};

// 4: the big attack.
constexpr PromoPage k604[] = {
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "{1}, there's more to fighting",
     .lineB = "than throwing cheap shots."},
    {.eyes = kHappy,
     .gesture = 242,
     .lineA = "Run and attack together and you'll get",
     .lineB = "a big attack with double the power."},
    {.eyes = kHappy,
     .lineA = "Any attack with a run-up behind it",
     .lineB = "gains momentum, so use the space."},
};

// 5: attacking the fallen.
constexpr PromoPage k605[] = {
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "{1}, once someone's on the ground,",
     .lineB = "the fight has really begun."},
    {.gesture = 76,
     .lineA = "Hold and release attack beside them",
     .lineB = "to kick a person while they're down."},
    {.eyes = kHappy,
     .lineA = "Run and attack together and that stomp",
     .lineB = "turns into a big crush."},
    {.eyes = kHappy,
     .lineA = "A run-up adds momentum here too,",
     .lineB = "so take a few steps first."},
};

// 6: climbing and flying attacks.
constexpr PromoPage k606[] = {
    {.gesture = 199,
     .lineA = "See that furniture, {1}? You can climb it",
     .lineB = "by walking against it again and again."},
    {.eyes = kHappy,
     .gesture = 121,
     .lineA = "From up there, hold and release attack",
     .lineB = "to fly at the nearest target."},
    {.gesture = 190,
     .lineA = "Just remember: a high-risk move that misses",
     .lineB = "hurts the one who tried it even more."},
};

// 7: grabbing.
constexpr PromoLines k607Grab[] = {
    {kGamepad, nullptr, "and release the (Y) button to grab them."},
    {kPlayStationPad, nullptr, "and release the TRIANGLE button to grab them."},
    {kBlockButtonLayout, "Get close to your opponent, then press",
     "attack and block together to grab them."},
};
// The line break falls inside the sentence, after "then hold", so a row that gives only lineB has
// to begin with "and release". The kBlockButtonLayout row replaces both lines, because its grab is
// a press of two commands together and not one button held and let go. As the last row it prevails
// over a pad row that also holds, whose (Y) or TRIANGLE would be the wrong advice. The fourth page
// says just BUTTON and so fits every layout.
constexpr PromoPage k607[] = {
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "Why keep hitting, {1},",
     .lineB = "when you could grab them instead?"},
    {.eyes = kHappy,
     .gesture = 31,
     .lineA = "Get close to your opponent, then hold",
     .lineB = "and release the (G) button to grab them.",
     .variants = k607Grab},
    {.eyes = kHappy,
     .gesture = -13,
     .lineA = "Taunt whenever you like",
     .lineB = "to let them go again."},
    {.lineA = "Each BUTTON, with or without a direction,",
     .lineB = "starts a different move from there."},
    {.eyes = kHappy,
     .lineA = "And if they come running at you, you'll",
     .lineB = "use their momentum without thinking."},
};

// 8: blocking.
constexpr PromoLines k608Block[] = {
    {kGamepad, "Hold the LEFT SHOULDER button to block"},
};
// Only the second page depends on the device. Its own wording names two commands held together;
// the kGamepad row puts a single button in their place and keeps "and cut the damage to a
// fraction." No kPlayStationPad row follows, unlike in lessons 2, 3, 7 and 10, whose buttons carry
// different marks on the two kinds of pad.
constexpr PromoPage k608[] = {
    {.eyes = kAngry, .lineA = "{1}, not every blow", .lineB = "has to land on you."},
    {.gesture = 1154,
     .lineA = "Hold attack and grapple together to block",
     .lineB = "and cut the damage to a fraction.",
     .variants = k608Block},
    {.eyes = kHappy,
     .lineA = "Blocking also gives you a much",
     .lineB = "better chance to counter."},
    {.gesture = 1167,
     .lineA = "Not everything can be blocked bare-handed,",
     .lineB = "so carry a weapon when you can."},
    {.eyes = kHappy,
     .gesture = 1158,
     .lineA = "A shield even blocks by itself",
     .lineB = "for as long as you hold it."},
};

// 9: grabbing the fallen.
constexpr PromoPage k609[] = {
    {.eyes = kHappy,
     .gesture = 8,
     .lineA = "Did you know, {1}, that people",
     .lineB = "on the ground can be grabbed too?"},
    {.eyes = kHappy,
     .gesture = 92,
     .lineA = "It's the same grab, only you take them",
     .lineB = "by the head or by the legs."},
    {.gesture = 106,
     .lineA = "Each control gives other moves from there,",
     .lineB = "just as it does standing up."},
    {.eyes = kHappy, .lineA = "Block usually drags the person", .lineB = "back to their feet."},
    {.lineA = "And taunt releases any hold", .lineB = "whenever you've had enough."},
};

// 10: picking things up, shown as it is told.
constexpr PromoLines k610PickUp[] = {
    {kGamepad, "The (B) button takes hold of the closest"},
    {kPlayStationPad, "The (O) button takes hold of the closest"},
};
// Two pages act out what they say: the second starts kPickUpState and the fifth kDropState. That
// order matters, since something must be in hand before it can be dropped, and the pages between
// them talk about carrying. Neither page sets a gesture alongside its action. k610PickUp changes
// lineA alone, and its text has to end in "closest" so that "object, big or small." can follow.
// The effect belongs to its own page, where the closing belongs to the whole lesson.
constexpr PromoPage k610[] = {
    {.eyes = kHappy,
     .gesture = 480,
     .lineA = "{1}, most objects in this city",
     .lineB = "can be used, one way or another."},
    {.lineA = "The (P) button takes hold of the closest",
     .lineB = "object, big or small.",
     .effect = Act(kDemonstrate, kPickUpState),
     .variants = k610PickUp},
    {.eyes = kHappy,
     .gesture = 272,
     .lineA = "You can carry a small weapon",
     .lineB = "and a larger item at the same time."},
    {.eyes = kHappy,
     .gesture = 1144,
     .lineA = "Some objects are just too heavy,",
     .lineB = "at least in mortal form."},
    {.eyes = kHappy,
     .lineA = "Press pick-up again to drop",
     .lineB = "whatever you're holding.",
     .effect = Act(kDemonstrate, kDropState)},
    {.gesture = 277,
     .lineA = "Add a direction as you do it",
     .lineB = "and you'll throw it instead."},
};

// 11: the taunt command.
constexpr PromoLines k611Taunt[] = {
    {kGamepad, "Moving the RIGHT STICK is the command"},
};
// The third page says which control gives the command, and the fourth simply calls it taunt.
// Lessons 15, 21 and 22, on digging, backpacks and computers, use that word without naming a
// button, so the player needs this page to follow them. On a pad the command is a movement of the
// stick and not a press, so the row replaces the whole of lineA and not just the letter.
constexpr PromoPage k611[] = {
    {.eyes = kHappy,
     .gesture = 480,
     .lineA = "{1}, most props have a second use,",
     .lineB = "if you know how to look at them."},
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "And not only for hurting people,",
     .lineB = "believe it or not."},
    {.lineA = "The (T) button is the command", .lineB = "for using things.", .variants = k611Taunt},
    {.eyes = kHappy,
     .lineA = "Taunt near a thing such as a computer",
     .lineB = "and you'll use it."},
};

// 12: throwing.
constexpr PromoPage k612[] = {
    {.eyes = kHappy,
     .gesture = 277,
     .lineA = "{1}, anything you're holding",
     .lineB = "can be thrown."},
    {.gesture = 278,
     .lineA = "Add a direction while you drop it",
     .lineB = "and you'll aim the throw."},
    {.eyes = kHappy,
     .gesture = 1163,
     .lineA = "The strong can even toss",
     .lineB = "large furniture around."},
    {.eyes = kAngry,
     .gesture = 147,
     .lineA = "But people take offence at things",
     .lineB = "knowingly thrown at them."},
    {.eyes = kHappy,
     .gesture = 1024,
     .lineA = "Over in the School Yard",
     .lineB = "you can even score a basket."},
};

// 13: changing form.
constexpr PromoLines k613Change[] = {
    {kGamepad, "Press the LEFT THUMBSTICK once there's enough"},
};
// The variant has to break at the same word as the page: "Press the LEFT THUMBSTICK once there's
// enough" runs on into "energy to take your super form." The third page says "Do the same again",
// which fits whichever wording was shown and so needs no variant of its own. That holds only while
// it comes straight after the second.
constexpr PromoPage k613[] = {
    {.lineA = "{1}, a superhuman like you", .lineB = "can change form at any time."},
    {.eyes = kHappy,
     .gesture = 187,
     .lineA = "Touch your own portrait once there's enough",
     .lineB = "energy to take your super form.",
     .variants = k613Change},
    {.lineA = "Do the same again", .lineB = "to return to mortal form."},
    {.eyes = kHappy,
     .lineA = "Friends in one form may not",
     .lineB = "know who you are in the other."},
    {.gesture = -12,
     .lineA = "So change where nobody can see you",
     .lineB = "and keep your identity a secret."},
};

// 14: the stats.
constexpr PromoPage k614[] = {
    {.eyes = kHappy,
     .gesture = 187,
     .lineA = "{1}, there are records",
     .lineB = "on everyone in this city."},
    {.gesture = 3,
     .lineA = "Power is the damage you deal,",
     .lineB = "Defence the damage you can withstand."},
    {.eyes = kHappy,
     .lineA = "Super power can crush a mortal,",
     .lineB = "and super defence can absorb it."},
    {.gesture = 187,
     .lineA = "The purple and blue meters show",
     .lineB = "the share of your current form."},
    {.eyes = kHappy,
     .lineA = "Beat a superior opponent and",
     .lineB = "you'll take over some of their powers."},
};

// 15: digging.
constexpr PromoPage k615[] = {
    {.eyes = kHappy,
     .gesture = -49,
     .lineA = "{1}, a shovel isn't just for gardens.",
     .lineB = "It digs tunnels."},
    {.gesture = -49,
     .lineA = "Taunt while holding one to dig into",
     .lineB = "the ground or the nearest wall."},
    {.eyes = kHappy,
     .gesture = -12,
     .lineA = "A tunnel may lead anywhere in the city,",
     .lineB = "or even beyond it."},
    {.lineA = "Explosions can open up", .lineB = "tunnels too."},
};

// 16: skipping talk.
constexpr PromoLines k616Skip[] = {
    {kGamepad, "Press any command"},
};
// The variant gives the first line only, and "to skip through what they say." completes either
// version. The page's own wording is meant for touch here and in lessons 13, 17 and 28, while in
// 2, 3, 7, 10, 11 and 19 it names a lettered button. A new lesson should be clear about which of
// the two its default text addresses.
constexpr PromoPage k616[] = {
    {.eyes = kAngry,
     .lineA = "Don't you think, {1}, that people",
     .lineB = "around here talk too much?"},
    {.eyes = kHappy,
     .lineA = "Touch the speech bubble",
     .lineB = "to skip through what they say.",
     .variants = k616Skip},
    {.lineA = "But don't skip everything.", .lineB = "It pays to stay informed."},
};

// 17: health.
constexpr PromoLines k617Sleep[] = {
    {kGamepad, "Press the RIGHT THUMBSTICK"},
};
// One page of the six needs a variant; the others state rules that hold on any device. The pad's
// right stick has two uses across the lessons: pressed, it puts the user to sleep, as told here,
// and moved, it is the taunt of lesson 11. The text must therefore keep saying "Press". Pressing
// the left stick changes form, in lesson 13.
constexpr PromoPage k617[] = {
    {.eyes = kHappy, .lineA = "{1}, you have to look", .lineB = "after your health."},
    {.lineA = "It ebbs away over time, but beds", .lineB = "and chairs will recharge it."},
    {.eyes = kHappy,
     .lineA = "Touch the health meter",
     .lineB = "to sleep wherever you are.",
     .variants = k617Sleep},
    {.lineA = "Food and drink keep your energy up,", .lineB = "and some snacks more than others."},
    {.eyes = kHappy, .lineA = "Superhumans heal", .lineB = "all by themselves over time."},
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "But fights cost the most health of all,",
     .lineB = "and they can kill you."},
};

// 18: super energy; it alone does not name the user.
constexpr PromoPage k618[] = {
    {.eyes = kHappy,
     .gesture = 187,
     .lineA = "See the yellow meter? That's the energy",
     .lineB = "of your super form."},
    {.lineA = "Every moment in that form drains it,", .lineB = "and special powers most of all."},
    {.eyes = kHappy, .lineA = "Time spent in mortal form", .lineB = "recharges it."},
    {.lineA = "Resting and eating help,", .lineB = "just as they do with health."},
};

// 19: special powers.
constexpr PromoLines k619Power[] = {
    {kGamepad, nullptr, "with the RIGHT SHOULDER button."},
};
// The nullptr in k619Power keeps the first line, so a pad user reads "Most superhumans trigger
// theirs" and then "with the RIGHT SHOULDER button." The third and fourth pages go together and
// share gesture -10: one describes the powers that reach out, the other how to aim them. The last
// page covers powers that lie in ordinary moves and have no such button, which is why the second
// says "Most" and not "All".
constexpr PromoPage k619[] = {
    {.lineA = "{1}, let's talk about", .lineB = "special powers."},
    {.eyes = kHappy,
     .lineA = "Most superhumans trigger theirs",
     .lineB = "with their own (S) button.",
     .variants = k619Power},
    {.gesture = -10,
     .lineA = "Usually that's a projectile, or a reach",
     .lineB = "that moves the people nearby."},
    {.gesture = -10, .lineA = "Hold a direction to aim", .lineB = "those powers up or down."},
    {.eyes = kHappy,
     .lineA = "Otherwise they're special moves",
     .lineB = "in grapples and on the ground."},
};

// 20: fire.
constexpr PromoPage k620[] = {
    {.lineA = "{1}, some objects are flammable,", .lineB = "and they can be set alight."},
    {.eyes = kAngry,
     .gesture = 8,
     .lineA = "Run and pick-up together set fire",
     .lineB = "to the nearest object you're facing."},
    {.eyes = kHappy, .lineA = "That small torch lights", .lineB = "larger items the same way."},
    {.eyes = kAngry, .gesture = 147, .lineA = "Careful, though:", .lineB = "some objects explode."},
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "A burning weapon does more damage,",
     .lineB = "perhaps even to the one holding it."},
};

// 21: backpacks.
constexpr PromoPage k621[] = {
    {.eyes = kHappy, .lineA = "{1}, a backpack can be worn", .lineB = "and filled with things."},
    {.gesture = 1096,
     .lineA = "Taunt with a backpack in hand",
     .lineB = "to put it on or take it off."},
    {.eyes = kHappy,
     .gesture = 1097,
     .lineA = "Whatever you drop then goes into it,",
     .lineB = "if there's room."},
    {.gesture = 1097, .lineA = "Pick-up with nothing closer", .lineB = "takes things out again."},
    {.eyes = kAngry, .lineA = "But move around too much", .lineB = "and things may fall out."},
};

// 22: computers.
constexpr PromoPage k622[] = {
    {.eyes = kHappy,
     .gesture = -47,
     .lineA = "{1}, taunt near a computer",
     .lineB = "and you'll use it."},
    {.lineA = "Once it's connected, it can find", .lineB = "all kinds of information."},
    {.eyes = kAngry,
     .gesture = -16,
     .lineA = "Just don't go looking for my secret files.",
     .lineB = "There's nothing in them. Honestly."},
};

// 23: injuries.
constexpr PromoPage k623[] = {
    {.eyes = kAngry, .gesture = 97, .lineA = "{1}, injuries need", .lineB = "treating, you know."},
    {.gesture = -12, .lineA = "Go to the Hospital and lie down", .lineB = "to recover."},
    {.eyes = kHappy, .lineA = "A doctor there makes treatment", .lineB = "more likely to work."},
    {.gesture = 1068, .lineA = "Crutches or a wheelchair", .lineB = "will keep you from falling."},
};

// 24: the look.
constexpr PromoPage k624[] = {
    {.eyes = kAngry, .lineA = "{1}, you always wear", .lineB = "the same clothes."},
    {.eyes = kHappy,
     .lineA = "Walk against the bathroom mirror or the",
     .lineB = "wardrobe at home to change your look."},
    {.lineA = "You can change your name", .lineB = "and your moves there too."},
    {.eyes = kHappy, .lineA = "Any other changes", .lineB = "need the editor."},
};

// 25: gifts.
constexpr PromoPage k625[] = {
    {.lineA = "{1}, drop an object near someone", .lineB = "and it's a gift for them."},
    {.eyes = kHappy,
     .lineA = "Gifts win people's liking,",
     .lineB = "but the wrong one can backfire."},
    {.eyes = kHappy, .lineA = "Don't get me anything, though.", .lineB = "We're friends already!"},
};

// 26: friendly holds.
constexpr PromoPage k626[] = {
    {.eyes = kAngry, .gesture = 31, .lineA = "{1}, a grab doesn't", .lineB = "have to be hostile."},
    {.eyes = kHappy,
     .lineA = "Lift someone off the ground and let go,",
     .lineB = "and they may well thank you for it."},
    {.lineA = "Block lifts a person", .lineB = "up off the ground."},
    {.lineA = "Then taunt lets them go", .lineB = "without any harm."},
    {.eyes = kAngry,
     .gesture = -5,
     .lineA = "Attacking someone's attacker",
     .lineB = "may be welcome too."},
};

// 27: flight.
constexpr PromoPage k627[] = {
    {.lineA = "{1}, some people can jump or fly", .lineB = "by pressing run twice quickly."},
    {.eyes = kHappy, .lineA = "And anyone can fly", .lineB = "with a jetpack."},
    {.lineA = "Hold run to climb", .lineB = "higher into the air."},
    {.eyes = kAngry,
     .lineA = "Let go to come down, and land straight",
     .lineB = "or you'll crash."},
    {.lineA = "Your shadow shows", .lineB = "where you really are."},
    {.eyes = kHappy, .lineA = "Attack from a height", .lineB = "to jump out of the air."},
    {.gesture = -5, .lineA = "But flyers can be hit", .lineB = "or snatched from the air."},
};

// 28: the view and the pause.
constexpr PromoLines k628Zoom[] = {
    {kGamepad, "Press the LEFT or RIGHT TRIGGER", "to zoom in and out."},
};
// Replaces lineA alone, where k628Zoom needs both lines: "in the middle of the screen." makes
// sense only for fingers, but "and get to the options." follows a button just as well.
constexpr PromoLines k628Pause[] = {
    {kGamepad, "Press START or SELECT to pause"},
};
// The only lesson with variants on two pages, and each page needs its own array. Both rows test
// kGamepad, so in one shared array both would hold on either page, and the later row would take
// over the first line: the result would read "Press START or SELECT to pause" followed by "to zoom
// in and out."
constexpr PromoPage k628[] = {
    {.eyes = kHappy, .lineA = "{1}, zoom in or out", .lineB = "for a better view."},
    {.lineA = "Pinch or spread two fingers",
     .lineB = "in the middle of the screen.",
     .variants = k628Zoom},
    {.eyes = kHappy,
     .lineA = "Touch the bottom of the screen to pause",
     .lineB = "and get to the options.",
     .variants = k628Pause},
};

// Fills in what all lessons have in common, so that none can be added without its closing acts. No
// options are set, and the talk therefore runs on to the closing without asking anything. The span
// only refers to the pages, which must outlive the script: the static arrays above do, a local
// array or a temporary would not. A lesson that needs an answer, or a caller who is not silent,
// has to be written out as a row of its own.
constexpr PromoScript Lesson(int id, std::span<const PromoPage> talk) {
  return {.id = id, .talk = talk, .closing = kLessonDone, .silentCaller = true};
}

// The id is 600 plus the lesson's number in the comments above, so lesson 10 is 610 with the pages
// k610. The ids run from 601 to 628 without a gap. Id and pages are passed separately and nothing
// compares them: a slip such as Lesson(610, k611) compiles and teaches the wrong thing. A new
// lesson needs its pages declared above and a row here, as LessonPromoScripts hands out these rows
// only.
constexpr PromoScript kLessons[] = {
    Lesson(601, k601), Lesson(602, k602), Lesson(603, k603), Lesson(604, k604), Lesson(605, k605),
    Lesson(606, k606), Lesson(607, k607), Lesson(608, k608), Lesson(609, k609), Lesson(610, k610),
    Lesson(611, k611), Lesson(612, k612), Lesson(613, k613), Lesson(614, k614), Lesson(615, k615),
    Lesson(616, k616), Lesson(617, k617), Lesson(618, k618), Lesson(619, k619), Lesson(620, k620),
    Lesson(621, k621), Lesson(622, k622), Lesson(623, k623), Lesson(624, k624), Lesson(625, k625),
    Lesson(626, k626), Lesson(627, k627), Lesson(628, k628),
};

}  // namespace

// The span takes its length from kLessons, so a new row needs no change here. It gives read-only
// access to the static table and stays valid for the whole run of the program.
std::span<const PromoScript> LessonPromoScripts() { return kLessons; }
