#pragma once

#include "core/foundation/interaction/messages.h"

#include <deque>
#include <vector>

namespace quimbel {

/// Answers the messages shown while it lives. A message that was not expected fails the test,
/// and so does an expected one that never comes.
class ScriptedMessages : public MessageHandler {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    /// The next message must contain `part`.
    ScriptedMessages& expect(const QString& part, Answer answer = Answer::Ok, bool tick = false);

    const std::vector<Message>& shown() const { return shown_; }
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().text; }

    Reply show(const Message& message) override;

private:
    struct Expected {
        QString part;
        Reply reply;
    };

    MessageHandler* previous_;
    std::deque<Expected> expected_;
    std::vector<Message> shown_;
};

} // namespace quimbel
