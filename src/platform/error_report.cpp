/*
 * Turns whatever a command throws into one message box: runGuarded catches it, and reportError
 * takes its text from exceptionMessage, has errorReportText close the sentence and shows the
 * result under the application title.
 */
#include "platform/error_report.h"

#include <exception>
#include <new>

#include "platform/dialogs.h"
#include "platform/error.h"

namespace vex {

QString applicationTitle() { return QStringLiteral("Vexmira"); }

QString errorReportText(const QString& message) {
    // A Japanese sentence that has its full stop (or question or
    // exclamation mark) is ended already.
    static const QString japaneseEnds = QStringLiteral("。！？");
    // The emptiness test comes first because back() needs a character. "Failed" becomes "Failed.",
    // while "Failed!" stays, as "!" sorts below ".".
    if (!message.isEmpty() && message.back() > QLatin1Char('.') && !japaneseEnds.contains(message.back()))
        return message + QLatin1Char('.');
    return message;
}

QString exceptionMessage(std::exception_ptr error) {
    try {
        // Rethrown so that the handlers can sort it by type; the pointer must not be null. Error
        // precedes its base std::exception, which would otherwise catch it.
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("メモリが不足しています");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("不明なエラーが発生しました");
    }
}

void reportError(Dialogs& dialogs, std::exception_ptr error, QWidget* parent) {
    dialogs.errorBox(applicationTitle(), errorReportText(exceptionMessage(error)), parent);
}

bool runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        reportError(dialogs, std::current_exception(), parent);
        return false;
    }
}

}  // namespace vex
