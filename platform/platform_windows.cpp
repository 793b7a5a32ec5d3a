// The Windows side of the platform interface.
#include "platform/platform.h"

// The common dialogs of Windows speak the language of the user's Windows; a program cannot
// choose another one for them.
void UseSystemDialogLanguage(Language) {}
