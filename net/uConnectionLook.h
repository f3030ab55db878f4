// What the create and join dialogs share: the game's baize panel, the masked password field and
// the row of their two buttons.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelvar {

class TArLabelEdit;

inline constexpr int ConnectionPasswordLength = 25;

// The panel, laid out in the application's direction; the texts may turn it later.
QVBoxLayout* BuildConnectionPanel(QDialog* dialog);
// Masked, at most ConnectionPasswordLength characters, and no ";", which would end the
// password's pair on the wire.
TArLabelEdit* MakePasswordEdit(QWidget* parent);
TArLabelEdit* MakeConnectionEdit(QWidget* parent);
// The Internet server's address; shown only in the Internet forms.
TArLabelEdit* MakeRelayEdit(QWidget* parent);
// The relay field's caption, and the hint of what to enter that its tip and placeholder give.
void SetRelayCaption(TArLabelEdit* field, const QString& caption, const QString& hint);
// The caption above the field and the name a screen reader gives it.
void SetFieldCaption(TArLabelEdit* field, const QString& caption);
void SetButtonCaption(QPushButton* button, const QString& caption);
// The answering button leads; Enter presses it.
QHBoxLayout* MakeButtonRow(QPushButton* answer, QPushButton* cancel);

}  // namespace zelvar
