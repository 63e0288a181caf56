/*
 * Keeps a set of phone calls as compile-time tables and hands them out as one view. Each row ties
 * a number to the pages of its talk; a row that asks a question adds two answer labels and a list
 * of pages for each answer. Effects hang either on a page, as in the answers that open the maker's
 * pages, or on a row's closing. The rows refer to the arrays above them instead of holding their
 * own copies, so a page or effect list must be declared before the table.
 */
#include "conversations/promo_scripts_phone.h"

#include "storylines/relationships.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;

// The caller's lines show over the addressee, who holds the phone; a page marked with eyes
// sets the addressee's face while it shows, the others leave it as it is.
constexpr int kKept = kEyesKept, kAngry = kEyesAngry, kHappy = kEyesHappy;
// Used on one page, the addressee's shout in 419; the other pages here set no gesture.
constexpr int kCallOut = -12;  // the taunt row of a shout to everyone around

// 403, 404, 405: a new pursuit, and the maker's game for it.
constexpr PromoPage k403[] = {{.eyes = kHappy,
                               .lineA = "Hey {1}! A daredevil like you",
                               .lineB = "belongs behind the wheel of a race car."},
                              {.eyes = kKept,
                               .lineA = "Get started in " HALLOWMERE_PRODUCT_1 ",",
                               .lineB = "the racing game from the makers of this city!"}};
// The product name is joined to its neighbours by the compiler, as in 403 and 405. That works only
// while the macro expands to a string literal; a const char* variable in its place would not
// compile.
constexpr PromoPage k404[] = {
    {.eyes = kKept, .lineA = "Hello {1}. Have you ever thought", .lineB = "about becoming a chef?"},
    {.eyes = kKept,
     .lineA = "Show the world what you can cook",
     .lineB = "in " HALLOWMERE_PRODUCT_2 ", from the makers of this city."}};
// The first page sets a happy face and the second keeps it, so the smile lasts through the call.
// 404 sets no face at all and runs with whatever the addressee wore before.
constexpr PromoPage k405[] = {{.eyes = kHappy,
                               .lineA = "Greetings {1}! A fighter as fierce as you",
                               .lineB = "should be leading armies and taking castles."},
                              {.eyes = kKept,
                               .lineA = "Lead the charge in " HALLOWMERE_PRODUCT_3 ",",
                               .lineB = "the strategy game from the makers of this city!"}};

// 406, 407: the maker's pages on two networks; the first answer opens the page once.
constexpr PromoPage kPagesAsk[] = {{.eyes = kEyesNeutral,
                                    .lineA = "Would you like to learn more about games like this",
                                    .lineB = "and follow the latest developments?"}};
// The number picks the page to open and must agree with the network named in the words: 1 goes
// with 406 and the first network, 2 with 407 and the second.
constexpr PromoConsequence kOpenFirst[] = {Act(kOpenMakerPage, 1)};
constexpr PromoConsequence kOpenSecond[] = {Act(kOpenMakerPage, 2)};
// The effect sits on the answer's page and not on the question, so asking alone opens nothing.
constexpr PromoPage k406Yes[] = {
    {.eyes = kKept,
     .lineA = "Head over to our official page on " HALLOWMERE_NETWORK_1,
     .lineB = "for exclusive images and news from the developer!",
     .acts = kOpenFirst}};
constexpr PromoPage k407Yes[] = {
    {.eyes = kKept,
     .lineA = "Head over to our official page on " HALLOWMERE_NETWORK_2,
     .lineB = "for exclusive images and news from the developer!",
     .acts = kOpenSecond}};
// Shared by 406 and 407, as the question is, so the words must not name either network. It carries
// no effect: declining changes nothing.
constexpr PromoPage kPagesNo[] = {{.eyes = kKept,
                                   .lineA = "Ignorance is bliss, I suppose,",
                                   .lineB = "but you'll be the last to hear about new features!"}};

// 410, 412, 413: tips about a friend, a prop and an item somewhere else.
constexpr PromoPage k410[] = {{.eyes = kHappy,
                               .lineA = "Hi, it's {3}! I'm in {3place},",
                               .lineB = "in case anybody needs to find me."}};
// The text has no article before the first placeholder, so the words put there must bring their
// own, as in "there's a chair".
constexpr PromoPage k412[] = {{.eyes = kHappy,
                               .lineA = "Did you know that there's {a tip prop}",
                               .lineB = "lying around in {tip prop place}?"}};
// Prop and item have separate placeholders. A line copied from 412 must have both of them changed,
// or it would speak of the prop.
constexpr PromoPage k413[] = {{.eyes = kHappy,
                               .lineA = "Did you know that there's {a tip item}",
                               .lineB = "standing in {tip item place}?"}};

// 415: the city's beginnings, and the maker's two games that tell of them.
constexpr PromoPage k415[] = {{.eyes = kKept,
                               .lineA = "When this city was first built, they say",
                               .lineB = "it was full of monsters, ghosts and heroes."},
                              {.eyes = kKept,
                               .lineA = "If you don't know what I mean, play",
                               .lineB = HALLOWMERE_PRODUCT_4 " and " HALLOWMERE_PRODUCT_5 "!"}};

// 416 to 421: strangers on the line.
constexpr PromoPage k416[] = {{.eyes = kHappy,
                               .lineA = "Hello {1}, I'm a journalist.",
                               .lineB = "I'd love to share your story with my readers!"}};
constexpr PromoPage k417[] = {{.eyes = kHappy,
                               .lineA = "Hi {1}, I'm a movie producer.",
                               .lineB = "I'd love to shoot a film about your antics!"}};
constexpr PromoPage k418[] = {
    {.eyes = kHappy, .lineA = "Hello? Who is this?", .lineB = "I was hoping to speak to {3}."}};
// The speaker goes caller, addressee, caller. Only the middle page names a role, and the joke
// depends on this order: the last page answers what the addressee has just shouted.
constexpr PromoPage k419[] = {{.eyes = kHappy,
                               .lineA = "Hello, is Anita Bath there?",
                               .lineB = "I really need to speak to her."},
                              {.role = kAddressee,
                               .eyes = kHappy,
                               .gesture = kCallOut,
                               .lineA = "Hey, everybody! Anita Bath!",
                               .lineB = "Is there Anita Bath around here?"},
                              {.eyes = kAngry,
                               .lineA = "Ha ha ha! You sure do, {1}!",
                               .lineB = "I can smell you from here!"}};
constexpr PromoPage k420[] = {{.eyes = kAngry,
                               .lineA = "The world you live in isn't real, {1}.",
                               .lineB = "It's an illusion created to entertain others!"}};
// Both names belong to the same person, so this call makes sense only for someone who has a
// civilian and a super name. The row itself states no such condition.
constexpr PromoPage k421[] = {{.eyes = kAngry,
                               .lineA = "I know who you really are, {1 civilian}.",
                               .lineB = "You're the one behind '{1 super}'!"}};

// 422, 423: the subject's feeling toward the user, one way only, as the call ends.
constexpr PromoPage k422[] = {{.eyes = kHappy,
                               .lineA = "I never had the courage to say it",
                               .lineB = "to your face, {1}, but I love you!"},
                              {.eyes = kHappy,
                               .lineA = "You may not know who I am,",
                               .lineB = "but you'll get a big kiss when we next meet!"}};
// The third argument is the one who feels and the fourth the one felt about. Swapping them would
// make the user fall for the caller instead.
constexpr PromoConsequence k422Closing[] = {Act(kOwnFeeling, kLover, kSubject, kAddressee)};
constexpr PromoPage k423[] = {{.eyes = kAngry,
                               .lineA = "I know who you are, {1}.",
                               .lineB = "The next time we meet, you're dead!"}};
// Same order of roles as in 422, with a grudge in place of love.
constexpr PromoConsequence k423Closing[] = {Act(kOwnFeeling, kGrudge, kSubject, kAddressee)};
// Sounds like the threat in 423, but has neither a closing nor page effects, so it leaves feelings
// as they were.
constexpr PromoPage k424[] = {
    {.eyes = kAngry, .lineA = "I know what you did, {1}.", .lineB = "I saw the whole thing!"}};

// These two labels serve both 406 and 407: the first leads to the yes pages, the second to the no
// pages.
constexpr const char* kTellMore = "Yes, tell me more!";
constexpr const char* kNotInterested = "No, I'm not interested.";

// The ids rise but have gaps, so a row's place can't be worked out from its id: 410 is at index 5,
// not 7. Look rows up by comparing ids. The two rows that set photoRole, 410 and 418, are the ones
// whose lines name {3}.
constexpr PromoScript kScripts[] = {
    {.id = 403, .talk = k403},
    {.id = 404, .talk = k404},
    {.id = 405, .talk = k405},
    {.id = 406,
     .talk = kPagesAsk,
     .optionA = kTellMore,
     .optionB = kNotInterested,
     .yes = k406Yes,
     .no = kPagesNo},
    {.id = 407,
     .talk = kPagesAsk,
     .optionA = kTellMore,
     .optionB = kNotInterested,
     .yes = k407Yes,
     .no = kPagesNo},
    {.id = 410, .talk = k410, .photoRole = kSubject},
    {.id = 412, .talk = k412},
    {.id = 413, .talk = k413},
    {.id = 415, .talk = k415},
    {.id = 416, .talk = k416},
    {.id = 417, .talk = k417},
    {.id = 418, .talk = k418, .photoRole = kSubject},
    {.id = 419, .talk = k419},
    {.id = 420, .talk = k420},
    {.id = 421, .talk = k421},
    {.id = 422, .talk = k422, .closing = k422Closing},
    {.id = 423, .talk = k423, .closing = k423Closing},
    {.id = 424, .talk = k424},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. The table has
// static storage, so the view stays valid for the whole run.
std::span<const PromoScript> PhonePromoScripts() { return kScripts; }
