#include "core/render/wiring/schematic_painting.h"

#include <gtest/gtest.h>

namespace {

/// A program hands core its kinds of document at start; these tests paint schematics without one.
class SchematicPaintingSetup : public testing::Environment {
public:
    void SetUp() override { quimbel::registerSchematicPainting(); }
};

[[maybe_unused]] testing::Environment* const setup =
    testing::AddGlobalTestEnvironment(new SchematicPaintingSetup);

} // namespace
