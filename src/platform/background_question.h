#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "platform/error_report.h"

namespace vex {

// Runs `work` on a thread of its own and never waits for it. What it
// returns runs afterwards on the event loop's thread, unless `receiver` is
// gone by then. Where no thread can be started the work runs here, and what
// it returns still runs later, from the event loop.
void runInBackground(QObject* receiver, std::function<std::function<void()>()> work);

// Asks `question` on a thread of its own and hands `answered` its answer, or
// the text of its error, on the event loop's thread while `receiver` lives.
template <typename T>
void askInBackground(QObject* receiver, std::function<T()> question,
                     std::function<void(const std::optional<T>& answer, const QString& error)> answered) {
    runInBackground(receiver, [question = std::move(question), answered = std::move(answered)]() -> std::function<void()> {
        std::optional<T> answer;
        QString error;
        try {
            answer = question();
        } catch (...) {
            error = exceptionMessage(std::current_exception());
        }
        return [answered, answer = std::move(answer), error] { answered(answer, error); };
    });
}

}  // namespace vex
