// The drawing of each location's background, one function per place, looked up by row number.
// Walls, doors and fixtures stand where the game's floor, door and block tables put them.
// Included by make_backgrounds.cpp.
#pragma once

#include <functional>
#include <map>

#include "backgrounds_fixtures.h"
#include "backgrounds_kit.h"

namespace bgart {

// Later shapes cover earlier ones, so the order of calls is the order of depth: sky, blocks, road,
// floor, then what lies on the floor and the side walls. Floor fills from hz - 1 to past the front
// edge, so a road marking drawn before it would vanish.
inline void Junction(Place& p) {
  Sky(p);
  Building(p, 180, 330, 40, p.hz, "#c98b5e");
  Building(p, 900, 320, 60, p.hz, "#8a9bb0");
  // The road to the street between the two blocks, going off toward the back.
  p.c.Rect(480, 150, 430, p.hz - 150, "#9aa0a6");
  // The road narrows from 430 units at the back-wall line to 110 at y 150. Both ends are centred
  // on x 695, where the dashed line runs, so the road and the line have to move together.
  p.c.Poly({{480, p.hz}, {640, 150}, {750, 150}, {910, p.hz}}, "#6d7278");
  p.c.Line({{695, 160}, {695, p.hz}}, 3, "#f2f2f2", " stroke-dasharray=\"12 10\"");
  // The two far blocks stand on y 150 and leave the road's end open: they stop at x 620 and start
  // again at 770, while the road spans 640 to 750 there. Building keeps windows off the lowest 18
  // units, so this block gets one row, at y 102, and the next one two, at 82 and 112.
  Building(p, 500, 120, 90, 150, "#b7a27c", "#bfe6f5", true);
  Building(p, 770, 130, 70, 150, "#9e8fb2");
  Floor(p, FloorKind::kAsphalt, "#7a7f86", "#5b6066");
  // Twelve stripes, from x 420 to 970, each 28 wide with a gap of 22.
  for (double x = 420; x < 980; x += 50) p.c.Rect(x, p.hz + 60, 28, 90, "#f2f2f2", kThin);
  p.c.Ellipse(600, p.h - 30, 70, 16, "#4a4d52");  // the manhole to the sewer below
  // These grooves have fixed heights round y 470, while the cover is placed from p.h. The two
  // share a centre when h is 500, so a change of h has to move the grooves as well.
  p.c.Lines("M540 470h120M550 478h100M560 462h80", 2);
  // The north corners can sit at y 0 because SideWall carries the face up to y -10 anyway. What
  // shows as perspective is the south edge, here from (245, hz - 1) out to (-25, 350).
  SideWall(p, {245, 0, 245, p.hz - 1, -25, 350, -25, 0}, "#b5643c", "#8c4a2c");
  SideWall(p, {p.w + 25, 0, p.w + 25, 330, 1095, p.hz - 1, 1095, 0}, "#5f7391", "#44546c");
  // Both signs hang on the side walls, which start at x 245 and 1095, so they must follow the
  // SideWall calls or be painted over.
  p.c.Sign("SUBWAY", 20, 90, 5, "#ffd23a");
  p.c.Sign("CHINATOWN", 1102, 110, 2.8, "#ff5a4a", "");
}

// The board is missing here on purpose: ClassroomBoard draws it as frames of its own clip. The
// side walls come after the floor because their slanted feet cover part of it.
inline void Classroom(Place& p) {
  BackWall(p, "#e9dcb6");
  WallBand(p, p.hz - 70, 8, "#b89a6a");
  Window(p, 600, 50, 90, 100);
  // A corner radius of half the side turns the square into a round clock face centred on (260,
  // 60), where both hands start.
  p.c.Round(240, 40, 40, 40, 20, "#ffffff")
      .Line({{260, 60}, {260, 46}}, 2)
      .Line({{260, 60}, {270, 60}}, 2);
  Floor(p, FloorKind::kPlanks, "#c89a62", "#8d6537");
  RoomSide(p, -25, 200, 260, "#dccb9e");
  RoomSide(p, p.w + 25, p.w - 195, 275, "#dccb9e");
  // This window is on the west side wall, which covers x up to 200, so it has to come after
  // RoomSide.
  Window(p, 40, 60, 90, 110);
}

inline void Sewer(Place& p) {
  BackWall(p, "#5d6b58", "#3f4a3c", 0);
  std::string d;
  // Bricks are 56 by 20 on a pitch of 60 by 24, which leaves 4 units of mortar. The integer
  // division numbers the rows and shifts the odd ones by half a brick: y 20 gives row 0 and no
  // shift, y 44 gives row 1 and a shift of 30.
  for (double y = 20; y < p.hz; y += 24)
    for (double x = (static_cast<int>(y) / 24 % 2) * 30; x < p.w; x += 60)
      d += "M" + Num(x) + " " + Num(y) + "h56v20h-56Z";
  p.c.Shape(d, "none", 1.2, "");
  for (double x = 320; x < p.w; x += 420) {
    // The arch is a half ellipse 280 wide and 110 high on sides that end at y 140, so its crown is
    // at y 30. The pipes are drawn later and therefore cross in front of the openings.
    p.c.Shape("M" + Num(x) + " " + Num(p.hz) + "V140a140 110 0 0 1 280 0V" + Num(p.hz) + "Z",
              "#1f2620");
    p.c.Rect(x + 20, p.hz - 60, 240, 60, "#4f7a5a", 0);
  }
  p.c.Rect(-5, 60, p.w + 10, 16, "#8c8c7a").Rect(-5, 96, p.w + 10, 10, "#a06a3a");  // pipes
  // The ladder up to the street at the west end.
  p.c.Rect(40, -5, 12, p.hz + 5, "#9aa0a6").Rect(190, -5, 12, p.hz + 5, "#9aa0a6");
  // The rungs fill the space between the rails exactly: the west rail ends at x 52, and 52 + 138
  // is 190, where the east rail begins.
  for (double y = 20; y < p.hz; y += 30) p.c.Rect(52, y, 138, 7, "#b8bec4", 2);
  Floor(p, FloorKind::kConcrete, "#7b8473", "#556050");
  // The channel is drawn over the finished floor and runs 5 units past the front edge, so no strip
  // of concrete shows below it.
  p.c.Rect(-5, p.h - 40, p.w + 10, 45, "#4f7a5a", 0).Line({{-5, p.h - 40}, {p.w + 5, p.h - 40}}, 3);
}

// The tiling starts at y 60 and leaves a plain band above. The stalls, mirror and sinks are opaque
// and hide the grid behind them, so the grid has to come first.
inline void Bathroom(Place& p) {
  BackWall(p, "#dff1f2", "#9fc4c8", 6);
  std::string d;
  for (double y = 60; y < p.hz; y += 20) d += "M-5 " + Num(y) + "H" + Num(p.w + 5);
  for (double x = 0; x < p.w; x += 20) d += "M" + Num(x) + " 60V" + Num(p.hz);
  p.c.Lines(d, 1, "#a8cdd2");
  // The shower corner: head, pipe and tray (the water is its own clip).
  p.c.Line({{148, 0}, {148, 40}, {175, 40}}, 5, "#9aa0a6");
  p.c.Ellipse(148, 55, 24, 8, "#c9ced4");
  p.c.Rect(40, p.hz - 8, 220, 8, "#ffffff", 2);
  // Stalls.
  for (double x = 330; x < 700; x += 130) {
    p.c.Rect(x, 40, 120, p.hz - 50, "#7fb3c8").Ellipse(x + 100, 120, 4, 4, "#ffd23a", 1.5);
  }
  // The mirror (the back-wall door to the character editor) above the sinks.
  p.c.Rect(795, 40, p.w - 800, 100, "#cfeef7");
  p.c.Line({{815, 60}, {835, 100}}, 3, "#ffffff").Line({{840, 55}, {855, 85}}, 2, "#ffffff");
  p.c.Rect(800, 150, p.w - 810, 26, "#ffffff");
  Floor(p, FloorKind::kTiles, "#bfe0e4", "#86b3b8");
  // The west wall is a plain polygon, not a RoomSide call, so it has no skirting. Its foot slants
  // from (40, hz - 1) to (0, 270), and it must follow Floor to cover the tiles behind it.
  p.c.Poly({{40, p.hz - 1}, {0, 270}, {-20, 270}, {-20, -5}, {40, -5}}, "#cde6e8");
}

inline void SchoolYard(Place& p) {
  Sky(p);
  Building(p, 600, 600, 40, p.hz, "#c46b4e");
  p.c.Sign("SCHOOL", 612, 48, 4.5, "#ffd23a");
  Door(p, 805, 980, DoorKind::kDouble, 110, "#3a6fa0");
  // Chain fence along the rest of the yard.
  std::string d;
  // Each strand drops the full height of the fence while moving 14 units sideways. The second loop
  // leans the other way, so a pair starting at x and x + 14 crosses halfway down at x + 7.
  for (double x = 0; x < p.w; x += 14) d += "M" + Num(x) + " 120l14 " + Num(p.hz - 120);
  for (double x = 0; x < p.w; x += 14) d += "M" + Num(x + 14) + " 120l-14 " + Num(p.hz - 120);
  p.c.Rect(-5, 120, 605, p.hz - 120, "none", 0).Lines(d, 1, "#7f8a8f");
  // The top rail breaks between x 600 and 1200, which is the width of the school building.
  p.c.Line({{-5, 120}, {600, 120}}, 4, "#7f8a8f").Line({{1200, 120}, {p.w + 5, 120}}, 4, "#7f8a8f");
  // The hoop's pole and backboard (the net is its own clip at 624, 60).
  p.c.Rect(618, 20, 12, p.hz - 20, "#3a3a3a").Rect(584, 0, 80, 50, "#ffffff");
  p.c.Rect(606, 18, 36, 26, "none", 2.5);
  Floor(p, FloorKind::kAsphalt, "#8a8f95", "#6b7076");
  // The line at x 474 touches the ellipse's west tip, 624 - 150.
  p.c.Ellipse(624, 340, 150, 45, "none", 3)
      .Lines("M474 " + Num(p.hz) + "V" + Num(p.h), 3, "#f2f2f2");
  p.c.Ellipse(624, 340, 150, 45, "none", 3, " stroke=\"#f2f2f2\"");
}

inline void Cafeteria(Place& p) {
  BackWall(p, "#f2d9a8", "#a0703c");
  p.c.Rect(180, 40, 620, 60, "#3a3a3a").Sign("MENU", 220, 52, 4, "#ffffff", "");
  // Five columns of menu lines, at x 380 to 740. The last one is 60 long and ends at 800, the
  // board's east edge.
  for (double x = 380; x < 780; x += 90)
    p.c.Lines("M" + Num(x) + " 56h60M" + Num(x) + " 72h40", 3, "#ffd23a");
  p.c.Rect(150, 120, 680, 60, "#c0c6cc").Rect(150, 180, 680, p.hz - 180, "#8fa0b0");  // counter
  // The dishes span y 120 to 136, inside the counter's top strip (120 to 180), so they must be
  // drawn after it.
  for (double x = 200; x < 780; x += 110) p.c.Ellipse(x, 128, 36, 8, "#e06a3a", 2);
  Floor(p, FloorKind::kTiles, "#e8e0d0", "#b0a690");
}

inline void Elevator(Place& p) {
  BackWall(p, "#b9bfc7", "#7a818b", 6);
  std::string d;
  for (double x = 0; x < p.w; x += 60) d += "M" + Num(x) + " 0V" + Num(p.hz);
  p.c.Lines(d, 1.2, "#8f969f");
  // The button panel starts at x 380 to stay clear of the call button that Door adds for this
  // kind, at x1 + 12 to x1 + 22, here 367 to 377.
  p.c.Rect(380, 140, 40, 70, "#d9d9d9")
      .Ellipse(400, 160, 6, 6, "#ffd23a", 1.5)
      .Ellipse(400, 185, 6, 6, "#ffd23a", 1.5);
  Door(p, 245, 355, DoorKind::kElevator, 200);
  p.c.Rect(-5, 30, p.w + 10, 8, "#e0e0e0", 0);
  Floor(p, FloorKind::kMetal, "#8c939c", "#6a717a");
  // RoomSide cuts a foot that would pass the front edge. For example, with hz 285 and h 450 the
  // line to (-10, 485) stops at x 195 - 205 * 165 / 200, about 26, and the wall gains a corner at
  // the drawing's edge.
  RoomSide(p, -10, 195, 485, "#a7aeb7", "#7a818b");
  RoomSide(p, p.w + 10, p.w - 195, 485, "#a7aeb7", "#7a818b");
}

inline void Hospital(Place& p) {
  BackWall(p, "#e4f2ea", "#6aa58a");
  WallBand(p, 110, 12, "#8cc3a8");
  // The cross's two bars, 14 by 34 and 34 by 14, share the centre (125, 65) with the white square.
  p.c.Rect(100, 40, 50, 50, "#ffffff")
      .Rect(118, 48, 14, 34, "#d9252a", 0)
      .Rect(108, 58, 34, 14, "#d9252a", 0);
  // Two beds, at x 180 and 350; the second curtain ends at 490, clear of the lift's frame, which
  // starts 8 units before 535.
  for (double x = 180; x < 520; x += 170) {  // beds and curtains
    p.c.Rect(x, 60, 140, p.hz - 60, "#cfe3f0");
    p.c.Rect(x + 10, p.hz - 60, 120, 40, "#ffffff").Rect(x + 10, p.hz - 70, 30, 14, "#f2f2f2", 2);
  }
  Door(p, 535, 667, DoorKind::kElevator, 150);
  Door(p, 780, 880, DoorKind::kDouble, 140, "#8cc3a8");
  p.c.Sign("WARD", 790, 30, 3, "#ffffff", "");
  Floor(p, FloorKind::kTiles, "#d6e8de", "#9ec2b0");
}

inline void Hall(Place& p) {
  BackWall(p, "#e8d9b0", "#7a5a3a");
  WallBand(p, 90, 10, "#b07a4a");
  // Eighteen lockers, which stop 10 units above the floor line, at the top of the skirting. The
  // last one spans x 1092 to 1126 and runs under the frame of the stairs door, which starts at
  // 1112, so that door must be drawn after them.
  for (double x = 480; x < 1100; x += 36) {  // lockers
    p.c.Rect(x, 100, 34, p.hz - 110, "#5a8ab0", 2)
        .Lines("M" + Num(x + 6) + " 110h22M" + Num(x + 6) + " 116h22", 1);
  }
  Door(p, 370, 460, DoorKind::kPanel, 150);
  p.c.Sign("CLASS", 375, 40, 3, "#ffffff", "");
  Door(p, 1120, 1285, DoorKind::kStairs, 170);
  p.c.Sign("ROOF", 1160, 20, 3, "#ffd23a");
  Door(p, 1425, 1515, DoorKind::kPanel, 150, "#7a5030");
  p.c.Sign("OFFICE", 1425, 40, 2.7, "#ffffff", "");
  Window(p, 200, 40, 100, 90);
  Floor(p, FloorKind::kPlanks, "#c79a62", "#8d6537");
  p.c.Poly({{110, p.hz - 1}, {0, 265}, {-20, 265}, {-20, -5}, {110, -5}}, "#d8c79a");
}

inline void PrisonBlock(Place& p) {
  BackWall(p, "#b4b0a4", "#6f6b60", 0);
  std::string d;
  // The same brick bond as in the sewer, with a pitch of 80 by 22: the row number y / 22 shifts
  // the odd rows by 40, so y 14 starts at x 0 and y 36 at x 40.
  for (double y = 14; y < p.hz; y += 22)
    for (double x = (static_cast<int>(y) / 22 % 2) * 40; x < p.w; x += 80)
      d += "M" + Num(x) + " " + Num(y) + "h76v18h-76Z";
  p.c.Shape(d, "none", 1, " stroke=\"#8f8b80\"");
  Floor(p, FloorKind::kConcrete, "#9d9a90", "#75726a");
  // Cell floors behind the bar line, then the walls between the cells.
  for (double cx : {184.0, 504.0, 824.0, 1576.0, 1896.0, 2216.0}) {
    p.c.Poly({{cx - 150, p.hz}, {cx + 150, p.hz}, {cx + 118, 265}, {cx - 118, 265}}, "#8a8478",
             kThin);
    p.c.Rect(cx - 110, p.hz - 60, 90, 30, "#d0d0c8")
        .Rect(cx - 110, p.hz - 30, 90, 30, "#6a6a60");  // bunk
    p.c.Ellipse(cx + 70, p.hz + 30, 18, 10, "#f2f2f2", 2);
  }
  // Corner order is that of Quad: NE, SE, SW, NW. The front corners meet the cell floors: for the
  // cell at 184 they are 66 and 302, that is 184 - 118 and 184 + 118. The heights 164 and 265 are
  // fixed and do not follow hz.
  const Quad walls[] = {
      {99, 164, 66, 265, -16, 265, -51, 164},       {419, 164, 384, 265, 302, 265, 269, 164},
      {739, 164, 704, 265, 622, 265, 589, 164},     {1059, 164, 1024, 265, 942, 265, 909, 164},
      {1491, 164, 1458, 265, 1376, 265, 1341, 164}, {1811, 164, 1776, 265, 1694, 265, 1661, 164},
      {2131, 164, 2096, 265, 2014, 265, 1981, 164}, {2451, 164, 2416, 265, 2334, 265, 2301, 164}};
  // The faces are drawn without SideWall, which would add a thick foot line and a footing strip.
  // Here the bar line at y 265, drawn last, closes all the feet at once.
  for (const Quad& q : walls) {
    p.c.Poly({{q.nwx, -10},
              {q.nex, -10},
              {q.nex, q.ney},
              {q.sex, q.sey},
              {q.swx, q.swy},
              {q.nwx, q.nwy}},
             "#a8a498");
  }
  Door(p, 1120, 1265, DoorKind::kStairs, 150);
  p.c.Sign("ROOF", 1150, 0, 3, "#ffd23a");
  p.c.Line({{-5, 265}, {p.w + 5, 265}}, 2, "#5f5b52");
}

inline void PrisonYard(Place& p) {
  Sky(p);
  p.c.Rect(-5, 60, p.w + 10, p.hz - 60, "#a8a294");
  // Each zigzag is 16 wide and starts where the last one ended, so the separate pieces read as one
  // run of wire.
  for (double x = 0; x < p.w; x += 16) p.c.Lines("M" + Num(x) + " 58l8 -10l8 10", 1.5, "#555");
  p.c.Line({{-5, 58}, {p.w + 5, 58}}, 2, "#555");
  Door(p, 475, 690, DoorKind::kDouble, 150, "#6f7a80");
  p.c.Sign("BLOCK", 300, 80, 3.5, "#ffd23a");
  Door(p, 10, 270, DoorKind::kStairs, 140);
  p.c.Rect(880, 0, 80, 130, "#7a7468").Rect(860, 0, 120, 20, "#5a554c");  // guard tower
  Floor(p, FloorKind::kConcrete, "#b5ad9c", "#8b8473");
  p.c.Rect(760, 360, 200, 60, "none", 3).Line({{760, 360}, {960, 360}}, 2, "#f2f2f2");
}

inline void Dojo(Place& p) {
  BackWall(p, "#efe2c2", "#6b4b2a");
  // Eight panels fill x 110 to 846. A ninth closes the 4 units left before the east side wall at
  // 850 and otherwise runs under it, so the side walls must be drawn after the panels.
  for (double x = 110; x < 850; x += 92) {
    p.c.Rect(x, 40, 92, p.hz - 50, "#fbf5e6", 2.5);
    p.c.Lines("M" + Num(x + 46) + " 40V" + Num(p.hz - 10) + "M" + Num(x) + " 120h92M" + Num(x) +
                  " 200h92",
              1.5, "#6b4b2a");
  }
  p.c.Ellipse(480, 20, 60, 14, "#b0122a");
  Floor(p, FloorKind::kMats, "#d8c78a", "#a3925a");
  SideWall(p, {110, 0, 110, p.hz - 1, -25, 330, -25, 0}, "#8a5c34", "#6b4b2a");
  SideWall(p, {p.w + 25, 0, p.w + 25, 330, 850, p.hz - 1, 850, 0}, "#8a5c34", "#6b4b2a");
}

inline void TimeMachine(Place& p) {
  BackWall(p, "#2c3450", "#161b2e", 0);
  std::string d;
  for (double x = 0; x < p.w; x += 40) d += "M" + Num(x) + " 0V" + Num(p.hz);
  p.c.Lines(d, 1, "#3d4a70");
  // The craft's dock: a launch tube above the landing door, lit from within by guide rings (a
  // machine's light, which reads the same at every hour).
  p.c.Rect(690, -5, 240, p.hz + 5, "#0c1020").Gradient(700, -5, 220, p.hz, "#1a2a60", "#4a6ac0");
  // Each guide ring is a curve whose control point lies 10 units lower, so it sags by half of
  // that, 5 units, at x 810, the tube's axis. The yellow sill is drawn afterwards, over the tube's
  // foot.
  for (double y = 20; y < p.hz - 30; y += 36)
    p.c.Lines("M704 " + Num(y) + "Q810 " + Num(y + 10) + " 916 " + Num(y), 3, "#49e3ff");
  p.c.Rect(690, p.hz - 20, 240, 20, "#ffd23a", 2);
  // Two consoles, given by their west and east edges. The numbers must stay doubles, since a
  // braced list in a loop needs one element type. The screens are left blank because TimeLogPanel
  // draws the glowing panels as a separate clip.
  for (const auto& [x0, x1] : {std::pair{150.0, 335.0}, std::pair{1275.0, 1475.0}}) {
    p.c.Rect(x0, 80, x1 - x0, p.hz - 80, "#4a5478");
    p.c.Round(x0 + 14, 100, x1 - x0 - 28, 80, 8, "#0e2a1e");
    p.c.Rect(x0 + 20, 200, x1 - x0 - 40, 30, "#6a7498", 2);
  }
  for (double x = 40; x < p.w; x += 140) p.c.Ellipse(x, 30, 6, 6, "#49e3ff", 1.5);
  Floor(p, FloorKind::kMetal, "#565f7a", "#3a4260");
}

inline void Spaceship(Place& p) {
  BackWall(p, "#cfd6e0", "#6a7482", 0);
  p.c.Round(200, 30, p.w - 400, p.hz - 90, 40, "#070a24");
  // The stars use a generator of their own, so their number can change without shifting the draws
  // taken from p.rng.
  Rng stars(19);
  std::string d;
  for (int i = 0; i < 120; ++i) {
    // The ranges keep the stars inside the window, 20 units from its sides and 15 from its top and
    // bottom. The x is drawn before the y, and swapping them would give another sky.
    const double x = stars.Range(220, p.w - 220), y = stars.Range(45, p.hz - 75);
    d += "M" + Num(x) + " " + Num(y) + "h1.5";
  }
  p.c.Lines(d, 2, "#fdf8e0");
  p.c.Ellipse(1100, 130, 60, 60, "#e07a4a").Ellipse(1080, 115, 14, 10, "#c0603a", 0);
  // The window's outline is repeated without a fill, so that its rim lies over the stars and the
  // planet.
  p.c.Round(200, 30, p.w - 400, p.hz - 90, 40, "none", 5);
  p.c.Rect(300, p.hz - 60, p.w - 600, 50, "#8c96a6");
  for (double x = 320; x < p.w - 320; x += 60)
    p.c.Rect(x, p.hz - 52, 40, 14, x / 60 > 15 ? "#49e3ff" : "#ff6a3a", 1.5);
  Floor(p, FloorKind::kMetal, "#a6afbd", "#7b8494");
}

inline void Office(Place& p) {
  // A corner of the room: the walls meet at x 345 on the back-wall line.
  p.c.Rect(-5, -5, p.w + 10, p.h + 10, "#c4b59a", 0);
  Floor(p, FloorKind::kPlanks, "#a07a52", "#6f5235");
  // The two walls overlap between x 344 and 346 so that no floor shows through the corner, and the
  // line at 345, drawn last, covers the joint. Both feet slope below hz, which is why the walls
  // must follow Floor.
  p.c.Poly({{-25, -10}, {346, -10}, {346, p.hz - 1}, {-25, 310}}, "#d8e2e8");
  p.c.Poly({{344, -10}, {p.w + 25, -10}, {p.w + 25, 275}, {344, p.hz - 1}}, "#c9d6de");
  p.c.Poly({{-25, 310}, {346, p.hz - 1}, {346, p.hz - 12}, {-25, 296}}, "#5a4636", kThin);
  p.c.Poly({{344, p.hz - 1}, {p.w + 25, 275}, {p.w + 25, 261}, {344, p.hz - 12}}, "#5a4636", kThin);
  // The window is taller at its near side (125 units) than toward the corner (110), to match the
  // slant of the wall. The chart does the same with 80 and 70.
  p.c.Poly({{60, 50}, {250, 70}, {250, 180}, {60, 175}}, "#bfe6f5");    // window on the left wall
  p.c.Poly({{450, 80}, {620, 70}, {620, 150}, {450, 150}}, "#2f6fb0");  // chart on the right wall
  p.c.Lines("M470 140l40 -30l40 15l50 -40", 4, "#ffd23a");
  p.c.Line({{345, -10}, {345, p.hz}}, kOutline);
}

inline void Aircraft(Place& p) {
  BackWall(p, "#e8e6e0", "#8a8f95", 0);
  // The ceiling's lower edge is a curve from y 40 at both ends with its control point at -20, so
  // it rises to y 10 in the middle.
  p.c.Shape("M-5 40Q" + Num(p.w / 2) + " -20 " + Num(p.w + 5) + " 40V-5H-5Z", "#d0cec6");
  for (double x = 60; x < p.w; x += 110) p.c.Round(x, 120, 46, 66, 22, "#9fd6f0");
  p.c.Rect(-5, 60, p.w + 10, 30, "#c0beb6", 2);  // overhead bins
  // Seats repeat every 110 units like the windows, so each seat keeps the same offset from its
  // window. The height hz - 230 needs a back-wall line below y 230.
  for (double x = 30; x < p.w; x += 110) {
    p.c.Round(x, 230, 70, p.hz - 230, 10, "#3a5a9a").Rect(x + 8, 220, 54, 20, "#f2f2f2", 2);
  }
  Floor(p, FloorKind::kMats, "#4a5a7a", "#34405a");
}

inline void Hanger(Place& p) {
  BackWall(p, "#8c949c", "#5a6068", 0);
  std::string d;
  for (double x = 0; x < p.w; x += 48) d += "M" + Num(x) + " 0V" + Num(p.hz);
  p.c.Lines(d, 1.5, "#737b84");
  p.c.Rect(-5, -5, p.w + 10, 40, "#5a6068");
  // The great door onto the runway where the aircraft waits.
  p.c.Rect(400, 80, 450, p.hz - 80, "#8fd0ff");
  p.c.Rect(400, p.hz - 60, 450, 60, "#6f7276", 0);
  // The aircraft's nose is two mirrored curves that reach x 800 at y 238. The opening's frame is
  // drawn again afterwards so that it lies over the view.
  p.c.Shape("M470 220h300q30 0 30 18t-30 18h-300z", "#f2f2f2")
      .Shape("M560 230l60 -50h30l-30 50z", "#d0d0d0");
  p.c.Rect(400, 80, 450, p.hz - 80, "none", 5);
  Door(p, 1090, 1234, DoorKind::kElevator, 160);
  Floor(p, FloorKind::kConcrete, "#a6a9a2", "#7a7d76");
  p.c.Lines("M300 " + Num(p.hz + 40) + "h700", 4, "#ffd23a");
}

inline void Desert(Place& p) {
  // No sun in the sky: the background shows at every hour, and the light overlay makes the hour.
  Sky(p, "#7cc4f0", "#fbe6b0", 2);
  // A far mesa on the horizon and a pair of buzzards wheeling over it.
  p.c.Poly({{880, p.hz - 20}, {925, 150}, {945, 138}, {1085, 138}, {1105, 150}, {1160, p.hz - 20}},
           "#c98f62", 2.5);
  p.c.Lines("M934 162H1100M950 149H1088", 1.5, "#a8714a");
  SkyBirds(p, {{1000, 92, 1.2}, {1052, 72, 0.9}});
  // T mirrors the previous control point: (200, 180) becomes (700, 280) and then (1100, 140), so
  // the ridge rises, dips and rises again. Both dunes are painted after the mesa to cover its
  // foot.
  p.c.Shape(
      "M-5 " + Num(p.hz) + "Q200 180 450 230T900 210T" + Num(p.w + 5) + " 220V" + Num(p.hz) + "Z",
      "#e0b070");
  p.c.Shape("M-5 " + Num(p.hz) + "Q300 230 650 260T" + Num(p.w + 5) + " 250V" + Num(p.hz) + "Z",
            "#d29e5a");
  // Each cactus reaches 10 units below the back-wall line. Floor then covers that part, which
  // hides the rounded bottom, so the cacti must come before it.
  for (double x : {180.0, 760.0, 1150.0}) {
    p.c.Round(x, p.hz - 90, 24, 100, 12, "#4f9a4a")
        .Round(x - 22, p.hz - 70, 16, 40, 8, "#4f9a4a")
        .Round(x + 30, p.hz - 80, 16, 36, 8, "#4f9a4a");
  }
  Floor(p, FloorKind::kSand, "#e8c083", "#b88a4a");
}

inline void Snow(Place& p) {
  Sky(p, "#a9c8e0", "#eef4fa", 3);
  p.c.Poly({{-5, p.hz}, {250, 60}, {520, p.hz}}, "#ffffff")
      .Poly({{400, p.hz}, {800, 40}, {1200, p.hz}}, "#eef2f8");
  p.c.Poly({{1000, p.hz}, {1350, 80}, {p.w + 5, p.hz}}, "#ffffff");
  for (double x = 60; x < p.w; x += 170) {
    // The tree's crown starts 5 units below the top of the trunk and is drawn over it, so no gap
    // opens between them.
    p.c.Rect(x + 14, p.hz - 30, 10, 30, "#6a4a2a")
        .Poly({{x, p.hz - 25}, {x + 19, p.hz - 110}, {x + 38, p.hz - 25}}, "#2f6a4a");
  }
  Floor(p, FloorKind::kSnow, "#f4f8fc", "#b9cbe0");
}

inline void Gates(Place& p) {
  Sky(p);
  // The trees reach from x 240 to 720, wider than the gate. The walls and posts drawn next hide
  // what sticks out on both sides.
  for (double x = 300; x < 700; x += 60)
    p.c.Ellipse(x, 200, 60, 60, "#3f8a4a");  // the forest beyond
  p.c.Rect(-5, 120, 315, p.hz - 120, "#a89c88").Rect(660, 120, p.w - 655, p.hz - 120, "#a89c88");
  p.c.Rect(280, 60, 40, p.hz - 60, "#8a7f6c").Rect(650, 60, 40, p.hz - 60, "#8a7f6c");
  std::string d;
  // Sixteen bars, at x 330 to 630, between the posts' inner edges at 320 and 650, which the two
  // cross rails join.
  for (double x = 330; x < 650; x += 20) d += "M" + Num(x) + " 100V" + Num(p.hz);
  p.c.Lines(d + "M320 110H650M320 " + Num(p.hz - 30) + "H650", 4, "#2a2a2a");
  p.c.Shape("M320 100Q485 40 650 100", "none", 4);
  Floor(p, FloorKind::kGrass, "#7ab86a", "#4f8a44");
  p.c.Poly({{310, p.hz}, {660, p.hz}, {760, p.h}, {210, p.h}}, "#c8b48a", 0);
}

inline void Suburbs(Place& p) {
  Sky(p);
  // Draws an opaque wall and a roof with eaves 20 units past each side, so doors and windows must
  // follow their house. With the eaves counted, the four houses do not touch: the nearest roofs
  // end at x 240 and start at 280.
  auto house = [&](double x, double w, const std::string& wall, const std::string& roof) {
    p.c.Rect(x, 110, w, p.hz - 110, wall)
        .Poly({{x - 20, 110}, {x + w / 2, 40}, {x + w + 20, 110}}, roof);
  };
  house(300, 300, "#f0e0c0", "#b05a3a");
  Door(p, 370, 520, DoorKind::kPanel, 120, "#3a6fa0");
  house(880, 240, "#d0e4f0", "#5a6a8a");
  Door(p, 955, 1030, DoorKind::kGlass, 110);
  p.c.Sign("DINER", 930, 120, 3, "#ff5a4a", "");
  house(1250, 220, "#e8d0e0", "#7a4a6a");
  house(40, 180, "#e0e8c8", "#6a7a3a");
  Window(p, 70, 150, 60, 50);
  Window(p, 1300, 150, 60, 50);
  // The lawn and the pickets come after the houses and doors, so they stand in front of them up to
  // 50 units above the floor line.
  p.c.Rect(-5, p.hz - 30, p.w + 10, 30, "#7ab86a", 0);
  for (double x = 0; x < p.w; x += 24) p.c.Rect(x, p.hz - 50, 8, 40, "#ffffff", 2);
  Floor(p, FloorKind::kConcrete, "#c8c4bc", "#9c978c");
}

inline void Street(Place& p) {
  Sky(p);
  Building(p, -10, 400, 30, p.hz, "#c98b5e");
  Building(p, 390, 200, 20, p.hz, "#e4f2ea");
  p.c.Rect(390, 20, 200, 50, "#ffffff").Rect(470, 28, 40, 36, "#d9252a", 0);
  Door(p, 395, 570, DoorKind::kDouble, 120, "#8cc3a8");
  p.c.Sign("HOSPITAL", 400, 80, 2.8, "#d9252a", "");
  Building(p, 600, 340, 50, p.hz, "#8a9bb0");
  Building(p, 940, 420, 40, p.hz, "#b7a27c");
  Door(p, 950, 1045, DoorKind::kPanel, 110, "#5a8ab0");
  p.c.Sign("WC", 975, 95, 3, "#ffffff", "");
  p.c.Rect(620, 160, 300, 70, "#ffd860").Sign("SHOP", 700, 175, 5, "#b0122a", "");
  Floor(p, FloorKind::kAsphalt, "#858a90", "#5e636a");
  // The pavement repaints the first 40 units of the asphalt floor, so it has to follow Floor.
  p.c.Rect(-5, p.hz, p.w + 10, 40, "#c8c4bc", 2);
  p.c.Lines("M0 " + Num(p.hz + 140) + "H" + Num(p.w), 5, "#f2f2f2", " stroke-dasharray=\"40 30\"");
}

inline void Forest(Place& p) {
  Sky(p, "#9fd6f0", "#e0f4e8", 3);
  for (double x = -20; x < p.w; x += 70) p.c.Ellipse(x, p.hz - 60, 60, 80, "#5f9a5a", 0);
  // The path is in two parts that meet along x 250 to 380 at hz: this one recedes behind the floor
  // line, and the one after Floor widens to 170 and 460 at the front. Change that shared edge in
  // both.
  p.c.Poly({{250, p.hz}, {380, p.hz}, {350, p.hz - 40}, {290, p.hz - 40}}, "#c8b48a");  // the path
  for (double x = 40; x < p.w; x += 210) {
    // Skips the tree at x 250, which would stand on the path. The crowns beside it end at 147 and
    // start again at 387, so the path's head stays clear.
    if (x > 220 && x < 400) continue;
    p.c.Rect(x, -5, 34, p.hz + 5, "#7a5230").Ellipse(x + 17, 40, 90, 70, "#3f7a44");
  }
  Floor(p, FloorKind::kGrass, "#6aa55a", "#417a3a");
  p.c.Poly({{250, p.hz}, {380, p.hz}, {460, p.h}, {170, p.h}}, "#c8b48a", 0);
}

inline void Beach(Place& p) {
  Sky(p);  // no sun: the light overlay makes the hour
  SkyBirds(p, {{520, 70, 1}, {560, 86, 0.8}, {1130, 52, 1.1}});
  p.c.Rect(-5, 120, p.w + 10, p.hz - 120, "#3aa0d0");
  // A sailing boat far out on the water.
  p.c.Shape("M900 140h64l-10 12h-44z", "#f2f2f2", 2)
      .Shape("M930 138V96l26 40z", "#ffffff", 2)
      .Shape("M926 138V104l-20 34z", "#ff5a4a", 2);
  p.c.Lines("M0 150q30 -8 60 0t60 0t60 0M400 170q30 -8 60 0t60 0M800 140q30 -8 60 0t60 0", 2.5,
            "#ffffff");
  // The foam is thickest in the west. In its second stretch the mirrored control point is 9 units
  // below hz, so the edge just touches the floor line halfway along.
  p.c.Shape("M-5 " + Num(p.hz) + "Q300 " + Num(p.hz - 25) + " 600 " + Num(p.hz - 8) + "T" +
                Num(p.w + 5) + " " + Num(p.hz - 10) + "V" + Num(p.hz) + "Z",
            "#ffffff", 2);
  p.c.Line({{200, p.hz}, {215, 30}}, 10, "#8a5c34").Ellipse(215, 30, 70, 18, "#3f8a4a");
  Floor(p, FloorKind::kSand, "#f0d8a0", "#c8a868");
  p.c.Ellipse(800, 320, 80, 14, "#ff5a4a", 2);
}

inline void Chinatown(Place& p) {
  Sky(p);
  Building(p, 60, 220, 40, p.hz, "#b03a2e");
  Door(p, 90, 245, DoorKind::kPanel, 110, "#5a2a1a");
  p.c.Rect(100, 60, 130, 30, "#1b1533").Sign("BAR", 130, 66, 3, "#ffd860", "");
  p.c.Rect(280, 60, 95, p.hz - 60, "#3a3028");  // the alley
  Door(p, 280, 375, DoorKind::kOpening, 140);
  Building(p, 420, 320, 30, p.hz, "#c8a040");
  Building(p, 740, 200, 50, p.hz, "#b03a2e");
  Door(p, 765, 895, DoorKind::kGlass, 110);
  p.c.Sign("STORE", 770, 70, 3, "#ffffff", "");
  Building(p, 960, 240, 20, p.hz, "#8a5a3a");
  // The lanterns come after the house fronts so that they hang before them; each cap is drawn over
  // the top of its lantern.
  for (double x = 30; x < p.w; x += 90) {
    p.c.Line({{x, 30}, {x, 40}}, 1.5)
        .Ellipse(x, 52, 12, 14, "#e02a2a", 2)
        .Rect(x - 6, 36, 12, 4, "#ffd23a", 1);
  }
  Floor(p, FloorKind::kTiles, "#b0a894", "#807864");
}

inline void CarPark(Place& p) {
  BackWall(p, "#b8b8b0", "#7a7a72", 0);
  p.c.Rect(-5, -5, p.w + 10, 40, "#8a8a82");
  for (double x = 150; x < p.w; x += 300) p.c.Rect(x, 35, 40, p.hz - 35, "#d0d0c8");
  p.c.Sign("P", 1000, 60, 6, "#ffffff", "#2f6fb0");
  Floor(p, FloorKind::kConcrete, "#9a9a92", "#73736b");
  // Six bay lines, at x 230 to 930, slant 30 units west over 90 of depth.
  for (double x = 230; x < 1060; x += 140)
    p.c.Lines("M" + Num(x) + " " + Num(p.hz) + "l-30 90", 4, "#f2f2f2");
  // The two east corners are the same point, so the block narrows to a point at (120, hz - 1).
  // SideWall accepts that, as the repeated corner adds an edge of no length.
  SideWall(p, {120, p.hz - 1, 120, p.hz - 1, -50, 250, -50, p.hz - 1}, "#a8a8a0", "#7a7a72");
  SideWall(p, {p.w + 25, 0, p.w + 25, 275, 1065, p.hz - 1, 1065, 0}, "#a8a8a0", "#7a7a72");
}

inline void Bar(Place& p) {
  BackWall(p, "#7a3a3a", "#3a1a1a");
  // Eleven bottles that stand on the shelf at y 110. The colour changes where x / 28 passes 8,
  // that is x 224: the four up to 204 are amber and those from 232 on are green.
  for (double x = 120; x < 420; x += 28)
    p.c.Round(x, 70, 14, 40, 5, x / 28 > 8 ? "#5aa05a" : "#c8a040", 2);
  p.c.Rect(100, 110, 340, 10, "#5a3a20").Rect(100, 150, 340, 8, "#5a3a20");
  // The jukebox the patrons work, centred on x 520 against the wall.
  p.c.Round(485, p.hz - 120, 70, 120, 30, "#c0603a").Round(495, p.hz - 105, 50, 40, 18, "#ffd860");
  p.c.Rect(500, p.hz - 55, 40, 40, "#3a2a2a", 2);
  p.c.Rect(620, 60, 200, 60, "#1b1533").Sign("BAR", 670, 70, 6, "#ff5ad2", "");
  p.c.Rect(600, p.hz - 70, 300, 70, "#6a3a1a");  // the counter
  Floor(p, FloorKind::kPlanks, "#6a4a30", "#3f2a1a");
  p.c.Poly({{65, p.hz - 1}, {0, 315}, {-20, 315}, {-20, -5}, {65, -5}}, "#6a2f2f");
  // The east wall starts at x 880 and covers the last 20 units of the counter, so it must be drawn
  // after it.
  p.c.Poly({{880, p.hz - 1}, {945, 315}, {p.w + 20, 315}, {p.w + 20, -5}, {880, -5}}, "#6a2f2f");
}

inline void Store(Place& p) {
  BackWall(p, "#f0ecd8", "#8a8470");
  // Rows repeat every 50 units while their top is above hz - 20, so a taller wall gets more
  // shelves. Each item takes one number from p.rng for its colour, so adding or removing one
  // recolours those after it.
  for (double y = 60; y < p.hz - 20; y += 50) {
    p.c.Rect(170, y + 30, 440, 8, "#a0703c");
    for (double x = 176; x < 600; x += 24)
      p.c.Rect(x, y + 6, 18, 24, p.rng.Next() < 0.5 ? "#e06a3a" : "#3a8ad0", 1.5);
  }
  p.c.Sign("STORE", 480, 18, 4, "#ffd23a");
  Floor(p, FloorKind::kTiles, "#e0dccb", "#a8a290");
  p.c.Poly({{170, p.hz - 1}, {0, 345}, {-20, 345}, {-20, -5}, {170, -5}}, "#e0dcc4");
  p.c.Poly({{605, p.hz - 1}, {p.w, 345}, {p.w + 20, 345}, {p.w + 20, -5}, {605, -5}}, "#e0dcc4");
}

inline void Docks(Place& p) {
  Sky(p);
  p.c.Rect(-5, 130, p.w + 10, p.hz - 130, "#2f80b0");
  p.c.Lines("M0 160q30 -8 60 0t60 0M600 180q30 -8 60 0t60 0M1200 150q30 -8 60 0t60 0", 2.5,
            "#ffffff");
  p.c.Shape("M300 170h360l-30 40h-300z", "#c0403a").Rect(420, 120, 100, 50, "#f2f2f2");  // a ship
  p.c.Rect(1200, 10, 20, p.hz - 10, "#e0a030").Rect(1080, 10, 300, 16, "#e0a030");       // crane
  // The load is centred under the cable at x 1340, which hangs from the jib's lower edge at y 26.
  p.c.Line({{1340, 26}, {1340, 150}}, 2).Rect(1320, 150, 40, 30, "#4a6a9a");
  Floor(p, FloorKind::kPlanks, "#a07a52", "#6f5235");
  // Both crates of a pair end at hz + 50 although they start at different heights, so they stand
  // on the same line of the planks. They follow Floor, which would cover them.
  for (double x = 150; x < p.w; x += 400)
    p.c.Rect(x, p.hz - 10, 90, 60, "#8a6a3a").Rect(x + 90, p.hz, 60, 50, "#3a7a5a");
}

inline void Bedroom(Place& p) {
  BackWall(p, "#d8e0f0", "#6a7a9a");
  Window(p, 230, 50, 100, 90);
  p.c.Rect(360, 60, 70, 50, "#ffd23a").Rect(370, 70, 50, 30, "#3a6fa0", 0);  // a poster
  // The wardrobe against the back wall (the block that opens the wardrobe screen).
  p.c.Rect(475, 40, 125, p.hz - 40, "#a0703c").Line({{537, 40}, {537, p.hz}}, kOutline);
  p.c.Ellipse(528, 130, 3, 5, "#ffd23a", 1.2).Ellipse(546, 130, 3, 5, "#ffd23a", 1.2);
  p.c.Rect(180, p.hz - 50, 250, 50, "#5a7ab0").Rect(180, p.hz - 80, 60, 34, "#ffffff");  // the bed
  Floor(p, FloorKind::kPlanks, "#b88a5a", "#7a5a35");
  p.c.Poly({{165, p.hz - 1}, {0, 320}, {-20, 320}, {-20, -5}, {165, -5}}, "#c8d2e6");
  p.c.Poly({{550, p.hz - 1}, {p.w, 310}, {p.w + 20, 310}, {p.w + 20, -5}, {550, -5}}, "#c8d2e6");
  p.c.Line({{165, -5}, {165, p.hz}}, kOutline).Line({{550, -5}, {550, p.hz}}, kOutline);
}

// Rows out of play: never shown, drawn as tidy rooms with their name on the wall.
inline void Placeholder(Place& p, const std::string& sign, const std::string& wall) {
  BackWall(p, wall);
  // Centres the name by taking half its width from the middle of the wall. The size 5 given to
  // SignWidth has to match the size given to Sign.
  p.c.Sign(sign, p.w / 2 - SignWidth(sign, 5) / 2, 60, 5, "#ffd23a");
  Floor(p, FloorKind::kPlanks, "#b89a6a", "#7a5a35");
}

// The map is built on the first call and then shared by reference. It has an entry for each row
// from 1 to 40; being const, it must be read with find or at, not with square brackets. Rows 4, 13
// and 25 draw the back alone: SubwayFront, TrainFront and RooftopFront draw what stands before the
// moving layer and have to be called separately.
inline const std::map<int, std::function<void(Place&)>>& Places() {
  static const std::map<int, std::function<void(Place&)>> places = {
      {1, Junction},
      {2, Classroom},
      {3, Sewer},
      {4, SubwayBack},
      {5, Bathroom},
      {6, [](Place& p) { Placeholder(p, "LIBRARY", "#c8b890"); }},
      {7, SchoolYard},
      {8, Cafeteria},
      {9, [](Place& p) { Placeholder(p, "CHAPEL", "#d8d0c0"); }},
      {10, Elevator},
      {11, Hospital},
      {12, Hall},
      {13, TrainBack},
      {14, PrisonBlock},
      {15, PrisonYard},
      {16, [](Place& p) { Placeholder(p, "GYM", "#c8d8e0"); }},
      {17, Dojo},
      {18, TimeMachine},
      {19, Spaceship},
      {20, Office},
      {21, Aircraft},
      {22, Hanger},
      {23, Desert},
      {24, Snow},
      {25, RooftopBack},
      {26, Gates},
      {27, [](Place& p) { Placeholder(p, "FURNITURE", "#e0d0b8"); }},
      {28, Suburbs},
      {29, Street},
      {30, [](Place& p) { Placeholder(p, "ARENA", "#a8a0b8"); }},
      {31, Forest},
      {32, Beach},
      {33, Chinatown},
      {34, [](Place& p) { Placeholder(p, "ELECTRONICS", "#c8d0e0"); }},
      {35, [](Place& p) { Placeholder(p, "SPORTS", "#d0e0c8"); }},
      {36, CarPark},
      {37, Bar},
      {38, Store},
      {39, Docks},
      {40, Bedroom},
  };
  return places;
}

}  // namespace bgart
