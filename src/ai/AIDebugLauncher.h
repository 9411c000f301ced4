#pragma once

// A developer switch for trying the AI windows before the editor's actions open them:
// SKARBO_DEBUG_AI="<action>:x,y,w,h" grabs that screen area two seconds after start-up and
// opens the action's window on it; several requests are separated by ";". Actions: "dialog"
// (the AI dialog), "ocr" (text recognition through the maker's service, in the OCR window),
// "translate", "translateImage" (line by line, painted over the capture) and "analyze"
// (the local engine's text, then the configured service, in the translation window).
// "settings" (the AI service settings dialog) and "settingsPage" (the AI settings page in a
// window of its own) take no area. Requests run in the given order, a request after "settings"
// once that dialog has closed. Does nothing when the variable is unset or malformed.
void scheduleDebugAIFromEnvironment();
