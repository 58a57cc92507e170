/*
 * Swaps in a message handler for as long as the object lives and checks each message against the
 * front of a queue filled by expect(). The destructor puts the earlier handler back, then reports
 * what is left in the queue.
 */
#include "support/foundation/scripted_messages.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

std::string onSeveralLines(QString text)
{
    return text.replace(u'\r', u'\n').toStdString();
}

} // namespace

ScriptedMessages::ScriptedMessages() : previous_(installMessageHandler(this)) {}

ScriptedMessages::~ScriptedMessages()
{
    installMessageHandler(previous_);
    for (const Expected& missed : expected_)
        ADD_FAILURE() << "No message said: " << onSeveralLines(missed.part);
}

ScriptedMessages& ScriptedMessages::expect(const QString& part, Answer answer, bool tick)
{
    expected_.push_back({part, {answer, tick}});
    return *this;
}

Reply ScriptedMessages::show(const Message& message)
{
    shown_.push_back(message);
    // A mismatch leaves the queue alone, so the same expectation still waits for a later message.
    if (expected_.empty() || !message.text.contains(expected_.front().part)) {
        ADD_FAILURE() << "Unexpected message: " << onSeveralLines(message.text);
        return {};
    }
    const Reply reply = expected_.front().reply;
    expected_.pop_front();
    return reply;
}

} // namespace quimbel
