// The captions of the shell's dialogs in the current language.
#pragma once

#include "shell/uClose.h"
#include "shell/uLag.h"
#include "shell/uSetting.h"

namespace zelvar {

class TfrmAppearance;

TSettingTexts SettingTexts(const TLag& lag);
TCloseTexts CloseTexts(const TLag& lag);
void ApplyAppearanceTexts(const TLag& lag, TfrmAppearance& dialog);

}  // namespace zelvar
