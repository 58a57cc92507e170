#pragma once

#include "core/foundation/interaction/progress.h"

#include <vector>

namespace quimbel {

/// Keeps what the wait window would have shown while it lives.
class RecordedProgress : public ProgressHandler {
public:
    RecordedProgress() : previous_(installProgressHandler(this)) {}
    ~RecordedProgress() override { installProgressHandler(previous_); }

    void showProgress(const ProgressState& state) override
    {
        states.push_back(state);
        visible = true;
    }
    void hideProgress() override { visible = false; }

    std::vector<ProgressState> states;
    bool visible = false;

private:
    ProgressHandler* previous_;
};

} // namespace quimbel
