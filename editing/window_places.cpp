#include "editing/window_places.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace quarrion {

bool ScreenRect::Contains(const ScreenRect& other) const {
  return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool ScreenRect::Intersects(const ScreenRect& other) const {
  return width > 0 && height > 0 && other.width > 0 && other.height > 0 && other.x < right() &&
         x < other.right() && other.y < bottom() && y < other.bottom();
}

ScreenRect MoveInside(ScreenRect rect, const ScreenRect& area) {
  rect.x = std::max(area.x, std::min(rect.x, area.right() - rect.width));
  rect.y = std::max(area.y, std::min(rect.y, area.bottom() - rect.height));
  return rect;
}

namespace {

// The first of the places where the window lies inside the screen and over
// none of the windows already placed; then the first that does so once moved
// inside the screen; else the first place moved inside the screen.
ScreenRect FirstFreePlace(const ScreenRect& screen, const std::vector<ScreenRect>& taken,
                          std::initializer_list<ScreenRect> places) {
  auto free = [&](const ScreenRect& place) {
    return screen.Contains(place) &&
           std::none_of(taken.begin(), taken.end(), [&](const ScreenRect& t) { return t.Intersects(place); });
  };
  for (const ScreenRect& place : places)
    if (free(place)) return place;
  for (const ScreenRect& place : places)
    if (const ScreenRect inside = MoveInside(place, screen); free(inside)) return inside;
  return MoveInside(*places.begin(), screen);
}

// How far an edge must move back to end at the limit, when the start may
// move back by at most room: nothing when it cannot be done.
int ShiftToFit(int end, int limit, int room) {
  const int need = end - limit;
  return need > 0 && need <= room ? need : 0;
}

}  // namespace

StartupPlaces PlaceToolWindows(const ScreenRect& screen, const ScreenRect& main, const StartupWindowSizes& s) {
  const int gap = kToolWindowGap;
  StartupPlaces places;
  places.main = main;
  std::vector<ScreenRect> taken{main};

  const int paletteX = std::max(main.x + s.clientLeft + s.paletteLeft, main.right());
  const int paletteY = main.y + s.clientTop + s.paletteTop;
  const int beside = main.y + s.clientTop;  // level with the client area's top
  places.palette = FirstFreePlace(screen, taken,
                                  {{paletteX, paletteY, s.paletteWidth, s.paletteHeight},
                                   {main.x - gap - s.paletteWidth, beside, s.paletteWidth, s.paletteHeight},
                                   {main.x, main.bottom() + gap, s.paletteWidth, s.paletteHeight}});
  taken.push_back(places.palette);

  const ScreenRect& p = places.palette;
  const int mw = s.miniMapWidth, mh = s.miniMapHeight;
  places.miniMap = FirstFreePlace(screen, taken,
                                  {{p.x, p.bottom() + gap, mw, mh},
                                   {p.right() + gap, p.y, mw, mh},
                                   {p.x, p.y - gap - mh, mw, mh},
                                   {main.x - gap - mw, beside, mw, mh},
                                   {main.right() - mw, main.bottom() + gap, mw, mh}});
  taken.push_back(places.miniMap);

  const ScreenRect& m = places.miniMap;
  const int lw = s.logWidth, lh = s.logHeight;
  places.log = FirstFreePlace(screen, taken,
                              {{main.x, main.bottom() + gap, lw, lh},
                               {std::min(m.x, p.x), std::max(m.bottom(), p.bottom()) + gap, lw, lh},
                               {main.x - gap - lw, beside, lw, lh},
                               {main.x, main.y - gap - lh, lw, lh}});
  return places;
}

StartupPlaces PlaceStartupWindows(const ScreenRect& screen, const StartupWindowSizes& s) {
  const int gap = kToolWindowGap;
  ScreenRect main{screen.x + std::max(0, (screen.width - s.mainWidth) / 2),
                  screen.y + std::max(0, (screen.height - s.mainHeight) / 2), s.mainWidth, s.mainHeight};
  const int room = main.y - screen.y;
  // The log goes below the main window when the screen is tall enough for
  // both, else into the column of palette and mini map on its right.
  const bool logBelow = s.mainHeight + gap + s.logHeight <= screen.height;
  int columnWidth = std::max(s.paletteWidth, s.miniMapWidth);
  int columnBottom = main.y + s.clientTop + s.paletteTop + s.paletteHeight + gap + s.miniMapHeight;
  if (!logBelow) {
    columnWidth = std::max(columnWidth, s.logWidth);
    columnBottom += gap + s.logHeight;
  }
  // Left just enough for the column, up just enough for what goes below.
  const int columnRight = main.x + std::max(s.clientLeft + s.paletteLeft, s.mainWidth) + columnWidth;
  main.x -= ShiftToFit(columnRight, screen.right(), main.x - screen.x);
  const int logShift = logBelow ? ShiftToFit(main.bottom() + gap + s.logHeight, screen.bottom(), room) : 0;
  main.y -= std::max(logShift, ShiftToFit(columnBottom, screen.bottom(), room));
  return PlaceToolWindows(screen, main, s);
}

std::vector<ScreenRect> SeparateToolWindows(const ScreenRect& screen, std::vector<ScreenRect> windows) {
  const int gap = kToolWindowGap;
  std::vector<ScreenRect> taken;
  for (ScreenRect& w : windows) {
    w = MoveInside(w, screen);
    auto free = [&](const ScreenRect& place) {
      return screen.Contains(place) &&
             std::none_of(taken.begin(), taken.end(), [&](const ScreenRect& t) { return t.Intersects(place); });
    };
    if (!free(w) && screen.Contains(w)) {
      for (const ScreenRect& t : taken) {
        const ScreenRect beside[] = {{t.right() + gap, t.y, w.width, w.height},
                                     {t.x, t.bottom() + gap, w.width, w.height},
                                     {t.x - gap - w.width, t.y, w.width, w.height},
                                     {t.x, t.y - gap - w.height, w.width, w.height}};
        const auto found = std::find_if(std::begin(beside), std::end(beside), free);
        if (found != std::end(beside)) {
          w = *found;
          break;
        }
      }
    }
    // Nothing beside them: the first free place of the screen, row by row.
    for (int y = screen.y; !free(w) && screen.Contains(w) && y + w.height <= screen.bottom(); y += gap)
      for (int x = screen.x; x + w.width <= screen.right(); x += gap)
        if (const ScreenRect place{x, y, w.width, w.height}; free(place)) {
          w = place;
          break;
        }
    taken.push_back(w);
  }
  return windows;
}

std::pair<int, int> PlacePropertyDialog(int clickX, int clickY, int width, int height, const ScreenRect& screen) {
  const ScreenRect placed = MoveInside({clickX - 8 - width, clickY - 8 - height, width, height}, screen);
  return {placed.x, placed.y};
}

}  // namespace quarrion
