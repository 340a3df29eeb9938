/*
 * Tests closing the main window while a screen holds an unsaved edit: the question asked, how each
 * answer is carried out, and the backup reminder. EditingScreen stands in for a screen in the
 * middle of an add or edit. It counts the save and discard calls the main window makes and reports
 * whether its edit is still open. Each case queues one answer in FakeDialogs before calling close.
 */
#include "FakeDialogs.h"
#include "app/TPservice.h"
#include "ui/ScreenWindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {
// A screen in the middle of an add or edit that counts what the main window
// asks of it.
class EditingScreen : public ScreenWindow {
public:
    EditingScreen() : ScreenWindow(QStringLiteral("EditingScreen"), nullptr, Data::None)
    {
        setWindowTitle(QStringLiteral(" ลูกค้า"));
    }
    bool hasUnsavedEdit() const override { return editing; }
    // Returns whether the save worked. A failed save leaves the edit open, so the window must
    // stay.
    bool saveUnsavedEdit() override
    {
        ++saves;
        editing = !saveWorks;
        return saveWorks;
    }
    void discardUnsavedEdit() override
    {
        ++discards;
        editing = false;
    }

    bool editing = true;
    bool saveWorks = true;
    int saves = 0;
    int discards = 0;
};
} // namespace

TEST(ExitWithAnUnsavedEdit, SavesDiscardsOrGoesBackAsAnswered)
{
    using Answer = DialogService::Answer;
    // Each case gives the answer, whether the save succeeds, whether the window exits, and how
    // many saves and discards it expects. A failed save stops the exit just as Cancel does.
    const struct {
        const char* name;
        Answer answer;
        bool saveWorks;
        bool exits;
        int saves;
        int discards;
    } cases[] = {
        {"save", Answer::Yes, true, true, 1, 0},
        {"save that fails", Answer::Yes, false, false, 1, 0},
        {"discard", Answer::No, true, true, 0, 1},
        {"go back", Answer::Cancel, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        FakeDialogs dialogs;
        dialogs.choices.enqueue(c.answer);
        TPservice window;
        window.show();
        auto* screen = new EditingScreen;
        screen->saveWorks = c.saveWorks;
        window.openChild(screen);

        EXPECT_EQ(window.close(), c.exits) << c.name;
        ASSERT_FALSE(dialogs.shown.isEmpty()) << c.name;
        // The question names the screen by its title without the leading space.
        EXPECT_EQ(dialogs.shown.first(), TPservice::UnsavedEditQuestion.arg(QStringLiteral("ลูกค้า"))) << c.name;
        // The backup reminder stays, for every exit and only then.
        EXPECT_EQ(dialogs.shown.contains(TPservice::BackupReminder), c.exits) << c.name;
        EXPECT_EQ(screen->saves, c.saves) << c.name;
        EXPECT_EQ(screen->discards, c.discards) << c.name;
        // On exit the screen's subwindow is gone; otherwise it stays open.
        EXPECT_EQ(window.mdiArea()->subWindowList().isEmpty(), c.exits) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
