// What differs between the systems Repalo runs on, behind one interface: each system has its
// own source file, platform_posix.cpp or platform_windows.cpp, and the build takes one.
#pragma once

#include "i18n/language.h"

// Points the system's own dialogs (file chooser, print dialog) at the interface language,
// where the system lets a program choose it; quietly nothing where it cannot.
void UseSystemDialogLanguage(Language language);
