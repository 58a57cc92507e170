#include "schematic_editor/program.h"

#include <gtest/gtest.h>

namespace {

/// Zarvel hands core its documents and settings at start; these tests open its windows without
/// starting it.
class ZarvelSetup : public testing::Environment {
public:
    void SetUp() override { quimbel::zarvel::prepareCore(); }
};

[[maybe_unused]] testing::Environment* const setup =
    testing::AddGlobalTestEnvironment(new ZarvelSetup);

} // namespace
