#pragma once

#include "catalogue.h"
#include "chartwindow.h"
#include "elementbutton.h"
#include "options.h"
#include "testfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

// The child of parent of type T with that object name. A missing one ends the test at once with its name, where a
// null pointer would crash later without one.
template <typename T> T *requireChild(const QObject *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qFatal("%s has no %s named \"%s\"", qPrintable(parent->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return child;
}

template <typename T, typename Parent> T *requireChild(const std::unique_ptr<Parent> &parent, const QString &name)
{
    return requireChild<T>(parent.get(), name);
}

// A chart window on real data, with its options file in a fresh temporary program directory.
struct ChartFixture {
    explicit ChartFixture(const QByteArray &optionsFile = QByteArray(), bool createFile = false)
    {
        if (createFile) {
            QFile f(dir.filePath("options.txt"));
            if (f.open(QIODevice::WriteOnly))
                f.write(optionsFile);
        }
        options.load();
        chart = std::make_unique<ChartWindow>(options);
    }

    QString label(const char *name) const { return requireChild<QLabel>(chart.get(), name)->text(); }

    QStringList panel() const
    {
        return {label("numberLabel"), label("symbolLabel"),       label("weightLabel"),
                label("nameLabel"),   label("meltingPointLabel"), label("boilingPointLabel")};
    }

    // The elements whose buttons are red; all others must be cyan.
    QList<int> redButtons() const
    {
        QList<int> red;
        for (int n = 1; n <= 109; ++n) {
            const QColor c = chart->button(n)->colour();
            if (c == QColor(255, 0, 0))
                red.append(n);
            else if (c != QColor(0, 255, 255))
                red.append(-n);
        }
        return red;
    }

    QByteArray optionsFile() const
    {
        QFile f(dir.filePath("options.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    Options options{dir.path(), dir.filePath("user")};
    std::unique_ptr<ChartWindow> chart;
};

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
    bool parentWasVisible = false; // the window it showed over
};

// Answers the message boxes that open next, one answer each in turn, as a user does: by clicking a button, or
// by pressing Return (QMessageBox::NoButton), which takes the default button. Keeps what each box showed.
// Make it before the action that opens the first box: it answers from within the box's own event loop.
// A box is answered once the window system shows it, and again for as long as it stays open: until it is shown,
// the window manager may still be giving it its size, and a click on a button not yet laid out misses.
class MessageBoxAnswers : public QObject {
public:
    explicit MessageBoxAnswers(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswers::tryAnswer);
        m_poll.start();
    }

    QList<SeenBox> seen;

private:
    void tryAnswer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != m_answering) {
            if (seen.size() >= m_answers.size())
                return;
            m_answering = box;
            seen.append(seenBox(box));
        }
        if (!box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        const QMessageBox::StandardButton answer = m_answers.at(seen.size() - 1);
        if (answer == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (QAbstractButton *b = box->button(answer)) {
            if (!b->rect().isEmpty())
                QTest::mouseClick(b, Qt::LeftButton);
        } else {
            box->reject();
        }
    }

    static SeenBox seenBox(QMessageBox *box)
    {
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.buttons = box->standardButtons();
        s.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        for (QAbstractButton *b : box->buttons())
            s.buttonTexts[box->standardButton(b)] = b->text();
        s.parentWasVisible = box->parentWidget() && box->parentWidget()->isVisible();
        return s;
    }

    QList<QMessageBox::StandardButton> m_answers;
    QPointer<QMessageBox> m_answering;
    QTimer m_poll;
};

// Does one step on each modal window that comes up next, in turn, as a user would: once the window system shows
// it. A window that comes back to the front when the one on top of it closes (a file dialog after its question
// whether to replace a file) counts as coming up again and gets the next step. A modal window that comes up
// after the last step is rejected, and its class and text are kept in unexpected. Make it before the action that
// opens the first window: it steps from within the windows' own event loops.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget *window)>;

    explicit ModalSteps(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &ModalSteps::tryStep);
        m_poll.start();
    }

    // Presses a key as a user does, on the window that has the keyboard focus.
    static void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    static Step pressing(Qt::Key key)
    {
        return [key](QWidget *window) { press(window, key); };
    }

    // Rejects a window that a step did not expect, so that the test fails on what it then misses instead of
    // waiting for its watchdog.
    static void refuse(QWidget *window)
    {
        qWarning("a step did not expect the %s \"%s\" and rejected it", window->metaObject()->className(),
                 qPrintable(window->windowTitle()));
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
    }

    int done = 0;
    QStringList unexpected;

private:
    void tryStep()
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == m_last || !window->windowHandle() ||
            !window->windowHandle()->isExposed())
            return;
        // A window that comes back to the front is given the keyboard by the window manager; offscreen there is
        // none, so the step does it.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            return;
        }
        m_last = window;
        if (done < m_steps.size()) {
            // Not from within the poll's own call: a step that opens a modal window of its own (Return in a file
            // dialog that then asks whether to replace a file) waits in that window's event loop, where the poll
            // must go on for the next step.
            QTimer::singleShot(0, this, [window = m_last, step = m_steps.at(done++)] {
                if (window)
                    step(window);
            });
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(window);
        unexpected.append(QString::fromLatin1(window->metaObject()->className()) + ": " +
                          (box ? box->text() : window->windowTitle()));
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
    }

    QList<Step> m_steps;
    QPointer<QWidget> m_last;
    QTimer m_poll;
};

// Records the notifications that the program shows to assistive technology: Qt tells screen readers of a
// notification when it is shown, with the accessible name it has then.
class AnnouncementRecorder : public QObject {
public:
    AnnouncementRecorder() { qApp->installEventFilter(this); }

    QStringList announcements;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *object = QAccessible::queryAccessibleInterface(watched);
            if (object && object->role() == QAccessible::Notification)
                announcements.append(object->text(QAccessible::Name));
        }
        return false;
    }
};
