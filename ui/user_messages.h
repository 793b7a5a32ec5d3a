// The messages of refused user actions, shown in a message box with the caption "Message".
#pragma once

// "Liste vide" (never translated): a list or a meal that has no food.
void ShowEmptyListMessage();

// "Impossible! existe déjà!" in the current language: a name the table already holds.
void ShowNameTakenMessage();
