/*
 * QuitApplication is static so that another popup can quit through the same save-then-quit order.
 */
#include "screens/PopupAppQuit.h"

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"

void PopupAppQuit::QuitApplication() {
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}

void PopupAppQuit::OnEventOK() {
    QuitApplication();
}
