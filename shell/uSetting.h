// The settings dialog: the seat names, the language, animations, sounds, saving, the start page's
// classifieds, the speed and the network port. OK stores every field; Cancel stores nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zelvar {

class TArLabelEdit;
class TReg;

// The captions the language module hands in; the defaults are the English ones.
struct TSettingTexts {
  QString Caption = QStringLiteral("Options");
  QString ComputerPlayerNames = QStringLiteral("Computer Player Names");
  QString Language = QStringLiteral("Language");
  QString Auto = QStringLiteral("Auto");
  QString English = QStringLiteral("English");
  QString Arabic = QStringLiteral("Arabic");
  QString DisplayAnimations = QStringLiteral("Display animations");
  QString Sounds = QStringLiteral("Play sounds");
  QString AlwaysContinueSaved = QStringLiteral("Always continue saved game");
  QString AlwaysSaveOnExit = QStringLiteral("Always save game on exit");
  QString ShowClassifieds = QStringLiteral("Show classifieds");
  QString Speed = QStringLiteral("Speed");
  QString Fast = QStringLiteral("Fast");
  QString Slow = QStringLiteral("Slow");
  QString SpeedHint =
      QStringLiteral("The pause after each card, and how long a finished trick stays on the table");
  QString Network = QStringLiteral("Network");
  QString Port = QStringLiteral("Port");
  // The seats' captions over their names, East, South, West and North.
  std::array<QString, 4> Seats{QStringLiteral("East"), QStringLiteral("South"),
                               QStringLiteral("West"), QStringLiteral("North")};
  QString Ok = QStringLiteral("Ok");
  QString Cancel = QStringLiteral("Cancel");
};

// The port a field's text stands for: the default port when the text is not a number, nothing
// when it is a number no socket can use.
std::optional<int> PortFieldValue(const QString& text);
// A ";" would end the name's pair early in the saved game and on the wire.
bool IsStorableName(const QString& name);

class TfrmSetting : public QDialog {
  Q_OBJECT

 public:
  static constexpr int NameLength = 10;  // East, West and North; South has no limit

  explicit TfrmSetting(TReg& reg, QWidget* parent = nullptr);

  // Creates the dialog, lets caption set its texts, shows it modally and destroys it; true when
  // the settings were stored with OK.
  static bool Execute(QWidget* parent, TReg& reg,
                      const std::function<void(TfrmSetting&)>& caption = {});

  // Arabic also turns the dialog right to left and picks the language of the refusal notes.
  void ApplyTexts(const TSettingTexts& texts, bool arabic);
  void LoadFromSettings();
  // False, with nothing stored, when a field holds what the program cannot use; the field gets
  // the focus and the dialog says why.
  bool StoreToSettings();

  QGroupBox* ComputerPlayerGroup;
  TArLabelEdit* EastEdit;
  TArLabelEdit* SouthEdit;
  TArLabelEdit* WestEdit;
  TArLabelEdit* NorthEdit;
  QGroupBox* LanguageGroup;
  QRadioButton* AutoRadio;
  QRadioButton* EnglishRadio;
  QRadioButton* ArabicRadio;
  QCheckBox* AnimationsCheck;
  QCheckBox* SoundsCheck;
  QCheckBox* SaveGameCheck;
  QCheckBox* SaveExitCheck;
  QCheckBox* IsClassifiedsCheck;
  QGroupBox* SpeedGroup;
  QLabel* FastLabel;
  QLabel* SlowLabel;
  QSlider* SpeedTrack;
  QGroupBox* NetworkGroup;
  TArLabelEdit* PortEdit;
  QLabel* RefusalLabel;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 public slots:
  void accept() override;

 private:
  void Refuse(TArLabelEdit* field, const QString& why);

  TReg& FReg;
  bool FArabic = false;
};

}  // namespace zelvar
