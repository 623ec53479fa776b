/*
 * Creates and lists layers through CCapas and compares the outcome with the drawing's layer table,
 * which is read directly and not through the class under test. The drawing starts with layer "0"
 * alone, so each expected count is one more than the layers a test has added.
 */
#include "cad/CCapas.h"
#include "tests/support/HostTest.h"

namespace {

class DrawingLayers : public HostTest {
protected:
    const AcDbLayerTableRecord* layer(const QString& name) const
    {
        return database.openForRead<AcDbLayerTableRecord>(database.layerTable().find(name));
    }

    std::size_t layerCount() const { return database.layerTable().entries().size(); }

    CCapas capas;
};

TEST_F(DrawingLayers, ANewLayerIsOnThawedAndUnlockedInItsColour)
{
    // An empty linetype and "DASHED" both have to end as CONTINUOUS, with nothing printed; only
    // the third case keeps the linetype it names.
    const ObjectId continuous = database.linetypeTable().find("CONTINUOUS");
    const struct {
        QString name;
        QString linetype;
        ObjectId expected;
    } cases[] = {
        {"TRAILS Z15", "", continuous},
        {"WAYPOINTS", "DASHED", continuous},
        {"POINTS", "BYLAYER", database.linetypeTable().find("BYLAYER")},
    };
    for (const auto& [name, linetype, expected] : cases) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_TRUE(capas.CrearCapa(name, 31, linetype));
        const AcDbLayerTableRecord* added = layer(name);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->colorIndex(), 31);
        EXPECT_EQ(added->linetype, expected);
        EXPECT_TRUE(added->isVisible());
        EXPECT_FALSE(added->frozenInNewViewports || added->locked);
    }
    EXPECT_EQ(commandLine.text, "");
}

TEST_F(DrawingLayers, AnExistingLayerKeepsItsColour)
{
    addLayer("WAYPOINTS", 3);
    // The name differs from the existing one only in case, and the colour asked for, 1, must not
    // replace 3.
    EXPECT_FALSE(capas.CrearCapa("waypoints", 1, ""));
    EXPECT_EQ(layer("WAYPOINTS")->colorIndex(), 3);
    EXPECT_EQ(layerCount(), 2u);
}

TEST_F(DrawingLayers, ANameNoLayerMayHaveIsRefusedAndNamed)
{
    // A colon, an empty name and 256 characters are refused; the 255 tried after the loop are
    // still accepted.
    for (const QString& name : {QString("a:b"), QString(), QString(256, u'x')}) {
        SCOPED_TRACE(qPrintable(name));
        commandLine.text.clear();
        EXPECT_FALSE(capas.CrearCapa(name, 1, ""));
        EXPECT_EQ(commandLine.text, "\nThe layer name is not valid: \"" + name + '"');
        EXPECT_EQ(layerCount(), 1u);
    }
    EXPECT_TRUE(capas.CrearCapa(QString(255, u'x'), 1, ""));
}

TEST_F(DrawingLayers, TheListHoldsEveryLayerInTableOrder)
{
    addLayer("TRAILS Z15");
    addLayer("WAYPOINTS");
    // The old entry shows that the list is replaced and not added to.
    QStringList names{"stale"};
    EXPECT_EQ(capas.CrearListaCapas(names), 5100);
    EXPECT_EQ(names, (QStringList{"0", "TRAILS Z15", "WAYPOINTS"}));
    EXPECT_EQ(capas.CrearListaCapas(names), 5100) << "a second list starts again at the top";
    EXPECT_EQ(names.size(), 3);
}

TEST_F(DrawingLayers, ANameBeyondLatin1IsListedAsItIsAndFoundAgain)
{
    // Greek and Cyrillic together fit no single 8-bit Latin character set, so a detour through one
    // would lose letters and find() would miss the layer.
    const QString name = "Ρέμα Река";
    ASSERT_TRUE(capas.CrearCapa(name, 5, ""));
    QStringList names;
    ASSERT_EQ(capas.CrearListaCapas(names), 5100);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[1], name);
    EXPECT_TRUE(database.layerTable().find(names[1]));
    EXPECT_FALSE(capas.CrearCapa(names[1], 1, "")) << "it is the same layer";
}

} // namespace
