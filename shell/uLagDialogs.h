// The captions of the shell's dialogs in the current language.
#pragma once

#include "dialogs/uTarneeb41Rules.h"
#include "shell/uClose.h"
#include "shell/uLag.h"
#include "shell/uSetting.h"

namespace zelvar {

class TfrmAppearance;
class TfrmCreateConnection;
class TfrmJoinConnection;

TSettingTexts SettingTexts(const TLag& lag);
TCloseTexts CloseTexts(const TLag& lag);
TTarneeb41RulesTexts Tarneeb41RulesTexts(const TLag& lag);
void ApplyAppearanceTexts(const TLag& lag, TfrmAppearance& dialog);
void ApplyCreateTexts(const TLag& lag, TfrmCreateConnection& dialog);
void ApplyJoinTexts(const TLag& lag, TfrmJoinConnection& dialog);

}  // namespace zelvar
