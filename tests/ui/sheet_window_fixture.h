/*
 * Gives each test a new CharacterSheetWindow that is shown and active. The process works in a
 * temporary folder from before the window is built until after it is destroyed. That folder starts
 * empty, so a test that needs the game's subfolders calls MakeGameFolders itself.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "about_box.h"
#include "character_created_dialog.h"
#include "character_sheet_window.h"

namespace corvantis::testing {

// The character sheet shown and active, with the real About box and "Character Created!" dialog,
// working in a game folder of its own.
class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gameFolder.isValid());
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_gameFolder.path().toStdString());
        m_window = std::make_unique<CharacterSheetWindow>();
        m_window->SetDialogs(&m_aboutBox, &m_confirmation);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        // Activation arrives through the event loop, and QApplication::focusWidget gives nothing
        // useful until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        // The window was given the addresses of the two dialogs, so it goes before them. Leaving
        // the folder next lets m_gameFolder remove it when it is no longer the current one.
        m_window.reset();
        std::filesystem::current_path(m_previousFolder);
    }

    template <typename T>
    T* Find(const char* name) {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        // A missing child fails the test without ending it, so the caller can still receive null.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void MakeGameFolders() {
        QDir game(m_gameFolder.path());
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            ASSERT_TRUE(game.mkpath(folder));
    }

    QTemporaryDir m_gameFolder;
    std::filesystem::path m_previousFolder;
    AboutBox m_aboutBox;
    CharacterCreatedDialog m_confirmation;
    std::unique_ptr<CharacterSheetWindow> m_window;
};

}  // namespace corvantis::testing
