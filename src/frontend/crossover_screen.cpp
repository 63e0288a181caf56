#include <array>
#include <cstddef>
#include <string>

#include "control/control_state.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "frontend/controls_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/url_fetch.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

// The cross-promotion screen: the offer's picture and two boxes, the link and "No Thanks".
namespace {

namespace id = ScreenId;

constexpr const char* kPictureName = "Crossover";
constexpr int kLinkBox = 1, kNoThanksBox = 2;
constexpr int kProducts = 8;
// The art has a picture for each offer to 12; every offer above leads to the home page and shows
// the home page's picture.
constexpr int kLastOwnPicture = 12, kHomePagePicture = 13;

// The maker's pages and the store pages of its eight other products, settings of this build.
constexpr const char* kHomeLink = "https://www.example.com/";
constexpr const char* kAnnouncementLink = "https://www.example.com/news";
struct ProductLinks {
  const char* android;
  const char* ios;       // the App Store page (the tablet edition where there are two)
  const char* iosPhone;  // the phone edition, or null where one edition serves both
};
constexpr std::array<ProductLinks, kProducts + 1> kProductLinks = {{
    {nullptr, nullptr, nullptr},
    {"https://play.example.com/store/apps/details?id=com.example.product1",
     "https://apps.example.com/app/product1-hd/id100000001",
     "https://apps.example.com/app/product1/id100000011"},
    {"https://play.example.com/store/apps/details?id=com.example.product2",
     "https://apps.example.com/app/product2-hd/id100000002",
     "https://apps.example.com/app/product2/id100000012"},
    {"https://play.example.com/store/apps/details?id=com.example.product3",
     "https://apps.example.com/app/product3-hd/id100000003",
     "https://apps.example.com/app/product3/id100000013"},
    {"https://play.example.com/store/apps/details?id=com.example.product4",
     "https://apps.example.com/app/product4-hd/id100000004",
     "https://apps.example.com/app/product4/id100000014"},
    {"https://play.example.com/store/apps/details?id=com.example.product5",
     "https://apps.example.com/app/product5/id100000005", nullptr},
    {"https://play.example.com/store/apps/details?id=com.example.product6",
     "https://apps.example.com/app/product6/id100000006", nullptr},
    {"https://play.example.com/store/apps/details?id=com.example.product7",
     "https://apps.example.com/app/product7/id100000007", nullptr},
    {"https://play.example.com/store/apps/details?id=com.example.product8",
     "https://apps.example.com/app/product8/id100000008", nullptr},
}};

struct CrossoverState {
  int offer = 0;  // the offer shown: the notice's, or a product drawn for a random offer
};
CrossoverState state;

bool Pressed(int box) {
  return box <= menu.no_boxes && menu.menuClicked[static_cast<std::size_t>(box)] != 0;
}

void Leave() {
  ResetText();
  RemoveMenuBoxes();
  notice.adCrossover = 0;
  if (!SaveSystem()) platform::LogError("Saving the system store failed: the offer may come again");
  scr.screen = id::kTitles;
  LeaveScreen();
}

}  // namespace

std::string CrossoverLink(int offer) {
  if (offer >= 1 && offer <= kProducts) {
    const ProductLinks& links = kProductLinks[static_cast<std::size_t>(offer)];
    if (opt.optDevice != 3) return links.android;
    // A phone gets the phone edition where there is one.
    if (links.iosPhone != nullptr && scr.screenSize < 5) return links.iosPhone;
    return links.ios;
  }
  if (offer == 10 || offer == 12) return kAnnouncementLink;
  if (offer == 11) return kMicroblogLink;
  return kHomeLink;
}

void SetUpCrossover() {
  BeginScreenSetUp(id::kCrossover);
  scr.screen = id::kCrossover;
  state.offer = notice.adCrossover > 0 ? notice.adCrossover : Rnd(1, kProducts);
  platform::Clip* layer = OpenScreenLayer();
  AddMenuBackground(layer);
  platform::Clip* picture = layer->AddChild(platform::CreateClip(kPictureName));
  picture->name = kPictureName;
  picture->GotoFrame(state.offer <= kLastOwnPicture ? state.offer : kHomePagePicture);
  picture->x = scr.screenWidth / 2.0;
  picture->y = scr.screenHeight / 2.0;
  LoadTextFields(0);
  LoadMenuLayout(id::kCrossover, 0);
  menu.foc = kLinkBox;
  MenuCycle();
  platform::Log("Offering product " + std::to_string(state.offer));
  InstallTickHandler(CrossoverScreen);
}

void CrossoverScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  if (opt.optGamepad > 0) NavigateMenu();
  if (scr.gotim > 10 && scr.keytim <= 0) {
    if (Pressed(kLinkBox)) {
      PlayMenuSound(sounds.sProceed);
      scr.keytim = 10;
      scr.gotim = -1;
      const std::string link = CrossoverLink(state.offer);
      platform::Log("Opening " + link);
      platform::OpenUrlInBrowser(link);
    } else if (Pressed(kNoThanksBox) || ctl.cExit != 0) {
      // The device's back key says no thanks as well.
      ctl.cExit = 0;
      PlayMenuSound(sounds.sBack);
      scr.keytim = 10;
      scr.go = -1;
    }
  }
  if (scr.keytim > 0) --scr.keytim;
  MenuCycle();
  if (ctl.cClick < 0) ctl.cClick = 0;
  if (ctl.cClick > 0) ++ctl.cClick;
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  if (scr.gotim <= -10) scr.go = 1;
  if (scr.go != 0) Leave();
}
