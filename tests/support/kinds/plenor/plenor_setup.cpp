#include "symbol_editor/program.h"

#include <gtest/gtest.h>

namespace {

/// Plenor hands core its settings at start; these tests open its windows without starting it.
class PlenorSetup : public testing::Environment {
public:
    void SetUp() override { quimbel::plenor::prepareCore(); }
};

[[maybe_unused]] testing::Environment* const setup =
    testing::AddGlobalTestEnvironment(new PlenorSetup);

} // namespace
