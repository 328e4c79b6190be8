// The Linux main window against a real X server (ctest runs it on a private Xvfb display): the
// shared design's controls in place, the interval box's filter, the link and the planned mode.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "home_page_address.h"
#include "window_design.h"

namespace {

int created = 0;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Load(false); }

    void Load(bool planned, double scale = 1.0) {
        MainWindowEvents events;
        events.created = [] { ++created; };
        created = 0;
        LoadMainWindow(events, scale, planned);
        window = MainWindowWidget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The controls from the topmost down: Qt keeps a parent's children bottom first.
    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
        for (QObject* child : window->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !qobject_cast<QMenu*>(widget)) {
                controls.insert(controls.begin(), widget);
            }
        }
        return controls;
    }

    QWidget* ControlAt(size_t index) const { return Controls().at(index); }
    QLineEdit* Box() const { return qobject_cast<QLineEdit*>(ControlAt(6)); }
    QColor LinkColour() const { return ControlAt(0)->palette().color(QPalette::WindowText); }

    QWidget* window = nullptr;
};

// A text as the window shows it: lines broken at "\n", and no empty last line.
QString Shown(const char16_t* text) {
    QString shown = QString::fromUtf16(text).remove(u'\r');
    if (shown.endsWith(u'\n')) shown.chop(1);
    return shown;
}

// Each character as a key press and release that carries it, as a keyboard layout would deliver it.
void Type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
            QTest::sendKeyEvent(action, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
}

TEST_F(MainWindowTest, IsCreatedHiddenThenShownAtAFixedSizeCentredOnTheScreen) {
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tilvorn"));
    EXPECT_EQ(window->size(), QSize(365, 216));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->geometry().topLeft(), QPoint((screen.width() - 365) / 2, (screen.height() - 216) / 2));
}

TEST_F(MainWindowTest, ControlsStandInTheirPlacesInZOrderWithTheirTexts) {
    const std::vector<QWidget*> controls = Controls();
    ASSERT_EQ(controls.size(), MAIN_WINDOW_CONTROL_COUNT);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& design = MAIN_WINDOW_DESIGN[i];
        const QString name = QString::fromUtf16(design.name);
        EXPECT_EQ(controls[i]->geometry(), QRect(design.left, design.top, design.width, design.height))
            << name.toStdString();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(controls[i])) text = label->text();
        if (auto* box = qobject_cast<QLineEdit*>(controls[i])) text = box->text();
        EXPECT_EQ(text, Shown(design.text)) << name.toStdString();
    }
    EXPECT_EQ(qobject_cast<QLabel*>(ControlAt(1))->text().count(u'\n'), 7) << "标签5 keeps its line breaks";
    EXPECT_TRUE(qobject_cast<QLabel*>(ControlAt(1))->wordWrap());
}

// With the window's font every text of `controls` fits its control; 标签1's, centred, keeps clear of
// the rows above the client area and of those under 标签5.
void ExpectTextsFit(const std::vector<QWidget*>& controls, double scale) {
    for (size_t i : {0, 1, 3, 4, 5, 7}) {
        auto* label = qobject_cast<QLabel*>(controls.at(i));
        ASSERT_NE(label, nullptr) << i;
        const QRect room(0, 0, label->width(), label->height());
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
        EXPECT_TRUE(room.contains(needed))
            << QString::fromUtf16(MAIN_WINDOW_DESIGN[i].name).toStdString() << " at " << scale << ": "
            << needed.width() << " x " << needed.height();
        if (i == 7) {
            EXPECT_GE(needed.top(), qRound(5 * scale)) << scale;
            EXPECT_LE(needed.bottom(), room.height() - qRound(5 * scale)) << scale;
        }
    }
}

// At the common display scales, where the window scales its design and its font.
TEST_F(MainWindowTest, TextsFitTheirControlsAtEveryScale) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        Load(false, scale);
        ExpectTextsFit(Controls(), scale);
    }
}

TEST_F(MainWindowTest, IntervalBoxStartsWith400AndTheCaretBeforeIt) {
    EXPECT_EQ(IntervalBoxText(), u"400");
    EXPECT_EQ(Box()->cursorPosition(), 0);
    EXPECT_EQ(Box()->maxLength(), INTERVAL_BOX_LIMIT);
}

// Typed as a user types them; a paste is taken as it is, up to the limit.
TEST_F(MainWindowTest, IntervalBoxAdmitsOnlyDigitsAndMinusAsTypedCharacters) {
    const struct {
        const char* typed;
        const char16_t* result;
    } cases[] = {
        {"12", u"12"}, {"a1b-2", u"1-2"}, {" 3.5", u"35"}, {"+-9", u"-9"}, {"12345", u"1234"}, {"中", u""},
    };
    for (const auto& c : cases) {
        Box()->clear();
        Type(Box(), QString::fromUtf8(c.typed));
        EXPECT_EQ(IntervalBoxText(), c.result) << c.typed;
    }
    Box()->setText(QStringLiteral("400"));
    Box()->setCursorPosition(3);
    QTest::keyClick(Box(), Qt::Key_Backspace);
    EXPECT_EQ(IntervalBoxText(), u"40");

    Box()->clear();
    QApplication::clipboard()->setText(QStringLiteral("a1 b2c"));
    QTest::keySequence(Box(), QKeySequence::Paste);
    EXPECT_EQ(IntervalBoxText(), u"a1 b") << "pasted text is not filtered, only cut at 4 characters";
}

// The link opens the address with xdg-open, the address as its one argument.
TEST_F(MainWindowTest, LinkOpensItsAddressAndShowsWhereThePointerIs) {
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("arguments"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >'" + record + "'\n").toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");

    QWidget* link = ControlAt(0);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(LinkColour(), QColor(0, 0, 255));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(LinkColour(), QColor(255, 0, 0));

    // No xdg-open to be found: nothing opens, and the link stays unvisited.
    qputenv("PATH", QFile::encodeName(QDir::tempPath() + QStringLiteral("/no-such-folder")));
    QTest::mouseClick(link, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(LinkColour(), QColor(0, 0, 255));

    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    QApplication::sendEvent(link, &enter);
    QTest::mouseClick(link, Qt::LeftButton);
    QApplication::sendEvent(link, &leave);
    qputenv("PATH", path);
    EXPECT_EQ(LinkColour(), QColor(128, 0, 0));
    QFile recorded(record);
    for (int i = 0; i < 100 && !recorded.exists(); ++i) QTest::qWait(50);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()),
              QStringLiteral("1\n") + QString::fromUtf16(HOME_PAGE_ADDRESS) + "\n");
}

TEST_F(MainWindowTest, PlannedModeIsAContextMenuItemOffAtStart) {
    EXPECT_FALSE(PlannedModeChosen());
    const QPoint inside = window->mapToGlobal(QPoint(180, 100));
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(180, 100), inside);
    QApplication::sendEvent(window, &press);
    QMenu* menu = window->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* item = menu->actions().front();
    EXPECT_EQ(item->text(), QString::fromUtf16(PLANNED_MODE_TEXT));
    EXPECT_TRUE(item->isCheckable());
    item->trigger();
    EXPECT_TRUE(PlannedModeChosen());
    menu->hide();

    Load(true);
    EXPECT_TRUE(PlannedModeChosen());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
