#pragma once
// What a screen reader is told beyond Qt's own accessibility, installed once
// for the whole program:
// - a menu item that is a switch (the layers, band mode, the log window) is a
//   check box in its menu, checked or not: Qt calls it a menu item whether or
//   not it is a switch, and over AT-SPI only a role with a check says whether
//   it is on. The menus and their items are ours for that;
// - a tool bar holds the buttons it shows, not the overflow button it hides;
// - the map view has no children: what lies over it (the frame of a
//   problem's cell, of a band's first end) is drawn there, not a control.

namespace quarrion {

void InstallAccessibility();

}  // namespace quarrion
