// Where things lie on the table: the fixed 1050 x 670 scene every position and hit test uses. The
// control shows it scaled to its size; nothing here knows the scale.
#pragma once

#include <QColor>
#include <QRect>
#include <array>

namespace zelvar::scene {

constexpr int Width = 1050;
constexpr int Height = 670;

constexpr int CardWidth = 91;
constexpr int CardHeight = 126;

struct Point {
  int X;
  int Y;
};

// The four screen places, in the order the manager's orientation hands them out.
enum Place { plLeft = 0, plBottom = 1, plRight = 2, plTop = 3 };

// Where a seat's name, bid and won-trick markers are drawn, by place.
struct SeatLabels {
  Point Name;
  Point Bid;
  Point Markers;
};

constexpr std::array<SeatLabels, 4> seatLabels{{
    {{40, 51}, {141, 428}, {141, 80}},
    {{195, 460}, {690, 460}, {720, 490}},
    {{780, 51}, {745, 428}, {881, 80}},
    {{195, 12}, {195, 166}, {720, 40}},
}};

struct HandLine {
  Point Start;  // advanced by one step before each card, so the first card lies one step in
  Point Step;
};

constexpr std::array<HandLine, 4> handLines{{
    {{40, 50}, {0, 30}},
    {{160, 490}, {35, 0}},
    {{780, 50}, {0, 30}},
    {{160, 40}, {35, 0}},
}};

constexpr std::array<Point, 4> centreCards{{{250, 262}, {410, 350}, {575, 262}, {410, 180}}};

// The last trick stands in a column, one row per trick position; older tricks form the pile.
constexpr int LastTrickX = 922;
constexpr int LastTrickTop = 225;
constexpr int LastTrickStep = 30;
constexpr Point recyclePile{922, 490};

// The Trex layout: one column per suit, the Jack in the middle row.
constexpr std::array<int, 5> trexColumn{0, 200, 337, 474, 611};  // by suit 1..4
constexpr int TrexJackRow = 225;
constexpr int TrexHighRow = 200;  // Queen, King, Ace
constexpr int TrexLowRow = 250;   // two to ten

// The cut fan dips from the first card to the middle and rises back.
constexpr int CutStepX = 18;
constexpr int CutBaseY = 335;
constexpr int CutStepY = 5;

// Won-trick markers: a small card per trick, fanned downwards.
constexpr int MarkerCount = 13;
constexpr int MarkerWidth = 36;
constexpr int MarkerHeight = 50;
constexpr int MarkerStep = 15;
// A long fan closes up so that its last marker still ends this far inside the table's edge.
constexpr int MarkerEdgeMargin = 5;

constexpr int HoverMargin = 3;
constexpr int CutChoiceMargin = 5;

constexpr QRect contractPicture{922, 50, 100, 100};
constexpr QRect contractName{922, 150, 100, 50};
// Below the contract's name, which it would otherwise hide.
constexpr QRect networkPicture{942, 205, 64, 64};
constexpr QRect passText{410, 430, 75, 40};
constexpr QRect advertBox{Width - 255, Height - 40, 250, 35};
constexpr int AdvertFrameWidth = 2;

constexpr Point cutMessage{200, 100};
constexpr int IconGap = 6;   // between a name and its icons
constexpr int IconDrop = 3;  // icons sit a little below the name's top
constexpr int IconSize = 24;

// Score lines stand on y = ScoreBase - n x line height, the first line lowest.
constexpr int ScoreBase = 635;
constexpr int ScoreNameX = 800;
constexpr int ScoreNumberX = 875;
constexpr int LastTrickLabelDrop = 3;
// A longer name is cut short with an ellipsis: the left name stops before the top hand with room
// for two icons, the right one before the contract picture, a score name before its number.
constexpr std::array<int, 4> seatNameWidths{{110, 420, 150, 420}};
constexpr int ScoreNameWidth = ScoreNumberX - ScoreNameX - 6;
// A side's line names both partners: its number stands further right.
constexpr int SideNumberX = ScoreNameX + 140;
constexpr int SideNameWidth = SideNumberX - ScoreNameX - 6;
// A seat's compass point, or that it takes the trick, stands small above its name; the top seat's,
// with no room above, after its badges.
constexpr int SeatNoteRise = 17;
constexpr int SeatNoteGap = 8;

constexpr int CaptionMargin = 5;
constexpr int ConnectionMargin = 10;

// The start page: five items stacked down the middle of the table.
constexpr int StartItemCount = 5;
constexpr int StartItemStep = 95;
constexpr int StartItemCentreX = 525;
constexpr int StartItemExtraWidth = 5;

// Font sizes in points, drawn at 96 dots per inch as the table was designed.
constexpr int CaptionPoints = 8;
constexpr int ContractNamePoints = 8;
constexpr int NamePoints = 18;
constexpr int LastTrickPoints = 8;
constexpr int ScorePoints = 8;
constexpr int PassPoints = 16;
constexpr int BidPoints = 16;
constexpr int CutMessagePoints = 18;
constexpr int SeatNotePoints = 9;
constexpr int StartItemPoints = 36;
constexpr int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

// Colours.
constexpr QColor white{255, 255, 255};
constexpr QColor red{255, 0, 0};
constexpr QColor blue{0, 0, 255};
constexpr QColor hoverFill{0xD2, 0xE3, 0xA1};
constexpr QColor passNormal{0xA6, 0xCA, 0xF0};
constexpr QColor gold{0xF3, 0xD7, 0x7A};
constexpr QColor compass{0xCF, 0xE3, 0xCF};

}  // namespace zelvar::scene
