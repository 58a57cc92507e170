#include "cabinet_editor/program.h"

#include <gtest/gtest.h>

namespace {

/// The cabinet editor hands core its documents and settings at start; these tests open its
/// windows without starting it.
class MokranSetup : public testing::Environment {
public:
    void SetUp() override { quimbel::mokran::prepareCore(); }
};

[[maybe_unused]] testing::Environment* const setup =
    testing::AddGlobalTestEnvironment(new MokranSetup);

} // namespace
