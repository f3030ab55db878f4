// Where the game's questions stand on the table.
#pragma once

class QWidget;

namespace zelvar {

// Over the middle of the table and clear of South's name and hand, so that the person reads the
// cards while bidding or choosing; centred on the main window when there is no table.
void PlaceClearOfSouthHand(QWidget* dialog);

}  // namespace zelvar
