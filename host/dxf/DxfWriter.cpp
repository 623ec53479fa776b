#include "host/dxf/DxfWriter.h"

#include "host/dxf/DxfOutput.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/AcDbRasterImageDefReactor.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/View.h"

namespace {

/// Besides the drawing it writes the default records that readers of this release insist on.
class DxfWriter {
public:
    explicit DxfWriter(DxfOutput& out) : out_(out) {}

    void write()
    {
        writeSection("HEADER", &DxfWriter::writeHeader);
        writeSection("CLASSES", &DxfWriter::writeClasses);
        writeSection("TABLES", &DxfWriter::writeTables);
        writeSection("BLOCKS", &DxfWriter::writeBlocks);
        writeSection("ENTITIES", &DxfWriter::writeEntities);
        writeSection("OBJECTS", &DxfWriter::writeObjects);
        out_.word(0, "EOF");
    }

private:
    using Handle = DxfOutput::Handle;
    using DictionaryEntries = std::vector<std::pair<QString, Handle>>;

    void writeSection(std::string_view name, void (DxfWriter::*writeContent)())
    {
        out_.word(0, "SECTION");
        out_.word(2, name);
        (this->*writeContent)();
        out_.word(0, "ENDSEC");
    }

    void beginObject(std::string_view type, Handle own, Handle owner)
    {
        out_.prepare(own, owner);
        out_.begin(type);
    }

    /// The header comes first but has to name a handle above all others.
    Handle handleLimit() const
    {
        constexpr std::size_t kDefaultRecords = 64;
        constexpr std::size_t kEntityAndReactor = 2;
        std::size_t count = kDefaultRecords + database_.layerTable().entries().size();
        if (images_)
            count += images_->entries().size();
        database_.forEachEntity(
            [&](const AcDbEntity& entity) { count += kEntityAndReactor + entity.partCount(); });
        return static_cast<Handle>(count);
    }

    void writeHeader()
    {
        out_.word(9, "$ACADVER");
        out_.word(1, "AC1015");
        out_.word(9, "$DWGCODEPAGE");
        out_.word(3, "ANSI_1252");
        out_.word(9, "$HANDSEED");
        out_.handle(5, handleLimit());
    }

    void writeClasses()
    {
        writeClass("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", "ObjectDBX Classes", 0);
        writeClass("ACDBPLACEHOLDER", "AcDbPlaceHolder", "ObjectDBX Classes", 0);
        if (!images_)
            return;
        writeClass("RASTERVARIABLES", "AcDbRasterVariables", "ISM", 0);
        writeClass("IMAGEDEF", "AcDbRasterImageDef", "ISM", 0);
        writeClass("IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", "ISM", 1);
        writeClass("IMAGE", "AcDbRasterImage", "ISM", 127);
    }

    void writeClass(std::string_view type, std::string_view name, std::string_view application,
                    int proxyFlags)
    {
        out_.word(0, "CLASS");
        out_.word(1, type);
        out_.word(2, name);
        out_.word(3, application);
        out_.integer(90, proxyFlags);
        out_.integer(280, 0);
        out_.integer(281, type == "IMAGE"); // is an entity
    }

    void writeTables()
    {
        writeTable("VPORT", 1, [this] { writeViewport(); });
        writeTable("LTYPE", database_.linetypeTable().entries().size(), [this] { writeLinetypes(); });
        writeTable("LAYER", database_.layerTable().entries().size(), [this] { writeLayers(); });
        writeTable("STYLE", 1, [this] { writeTextStyle(); });
        writeTable("VIEW", 0, [] {});
        writeTable("UCS", 0, [] {});
        writeTable("APPID", 1, [this] { beginRecord("AcDbRegAppTableRecord", "ACAD"); });
        writeTable("DIMSTYLE", 1, [this] { beginRecord("AcDbDimStyleTableRecord", "Standard"); });
        writeTable("BLOCK_RECORD", database_.blockTable().entries().size(), [this] {
            for (const auto& [name, id] : database_.blockTable().entries())
                beginRecord("AcDbBlockTableRecord", name, out_.handleOf(id));
        });
    }

    template <class WriteRecords>
    void writeTable(std::string_view type, std::size_t count, WriteRecords writeRecords)
    {
        tableType_ = type;
        table_ = out_.newHandle();
        out_.word(0, "TABLE");
        out_.word(2, type);
        out_.handle(5, table_);
        out_.handle(330, 0);
        out_.word(100, "AcDbSymbolTable");
        out_.integer(70, static_cast<int>(count));
        if (type == "DIMSTYLE")
            out_.word(100, "AcDbDimStyleTable");
        writeRecords();
        out_.word(0, "ENDTAB");
    }

    void beginRecord(std::string_view subclass, const QString& name, Handle own = 0)
    {
        beginObject(tableType_, own ? own : out_.newHandle(), table_);
        out_.word(100, "AcDbSymbolTableRecord");
        out_.word(100, subclass);
        out_.text(2, name);
        if (tableType_ != "BLOCK_RECORD")
            out_.integer(70, 0);
    }

    /// A square around the current view, so that a window of any shape shows all of it.
    void writeViewport()
    {
        const AcDbViewTableRecord& view = currentView();
        beginRecord("AcDbViewportTableRecord", "*Active");
        out_.planPoint(10, {0.0, 0.0});
        out_.planPoint(11, {1.0, 1.0});
        out_.planPoint(12, view.centerPoint);
        out_.point(16, view.viewDirection);
        out_.point(17, view.target);
        out_.real(40, std::max(view.width, view.height));
        out_.real(41, 1.0);
        out_.real(42, view.lensLength);
    }

    void writeLinetypes()
    {
        for (const SymbolTable::Entry& linetype : database_.linetypeTable().entries()) {
            beginRecord("AcDbLinetypeTableRecord", linetype.name);
            out_.word(3, "");
            out_.integer(72, 'A'); // alignment
            out_.integer(73, 0);   // no dashes
            out_.real(40, 0.0);
        }
    }

    void writeLayers()
    {
        constexpr int kDefaultLineWeight = -3;
        for (const SymbolTable::Entry& layer : database_.layerTable().entries()) {
            out_.prepare(out_.newHandle(), table_);
            database_.layerOrDefault(layer.id).writeGroups(out_);
            out_.integer(370, kDefaultLineWeight);
            out_.handle(390, plotStyle_);
        }
    }

    void writeTextStyle()
    {
        beginRecord("AcDbTextStyleTableRecord", "Standard");
        out_.real(40, 0.0); // no fixed height
        out_.real(41, 1.0); // width factor
        out_.word(3, "txt");
    }

    void writeBlocks()
    {
        for (const auto& [name, id] : database_.blockTable().entries()) {
            beginBlockMark("BLOCK", "AcDbBlockBegin", id);
            out_.text(2, name);
            out_.integer(70, 0);
            out_.point(10, {});
            out_.text(3, name);
            out_.word(1, "");
            beginBlockMark("ENDBLK", "AcDbBlockEnd", id);
        }
    }

    void beginBlockMark(std::string_view type, std::string_view subclass, ObjectId block)
    {
        beginObject(type, out_.newHandle(), out_.handleOf(block));
        out_.word(100, "AcDbEntity");
        if (block != database_.modelSpace().id())
            out_.integer(67, 1);
        out_.word(8, "0");
        out_.word(100, subclass);
    }

    void writeEntities()
    {
        const Handle modelSpace = out_.handleOf(database_.modelSpace().id());
        database_.forEachEntity([&](const AcDbEntity& entity) {
            // Only an image is referred to later; remembering every handle would cost much of the time.
            const Handle own = entity.dxfType() == "IMAGE" ? out_.handleOf(entity.id()) : out_.newHandle();
            out_.prepare(own, modelSpace);
            entity.writeGroups(out_);
            for (std::size_t part = 0; part < entity.partCount(); ++part) {
                out_.prepare(out_.newHandle(), own);
                entity.writePart(part, out_);
            }
        });
    }

    void writeObjects()
    {
        const Handle root = out_.newHandle();
        const Handle groups = out_.newHandle();
        const Handle plotStyles = out_.newHandle();
        const Handle imageDictionary = out_.newHandle();
        const Handle imageVariables = out_.newHandle();
        DictionaryEntries entries{{"ACAD_GROUP", groups}, {"ACAD_PLOTSTYLENAME", plotStyles}};
        if (images_)
            entries.insert(entries.end(),
                           {{"ACAD_IMAGE_DICT", imageDictionary}, {"ACAD_IMAGE_VARS", imageVariables}});

        writeDictionary("DICTIONARY", root, 0, entries);
        writeDictionary("DICTIONARY", groups, root, {});
        writeDictionary("ACDBDICTIONARYWDFLT", plotStyles, root, {{"Normal", plotStyle_}});
        out_.word(100, "AcDbDictionaryWithDefault");
        out_.handle(340, plotStyle_);
        beginObject("ACDBPLACEHOLDER", plotStyle_, plotStyles);
        if (images_) {
            writeImageDictionary(imageDictionary, root);
            writeImageVariables(imageVariables, root);
        }
    }

    void writeDictionary(std::string_view type, Handle own, Handle owner, const DictionaryEntries& entries)
    {
        beginObject(type, own, owner);
        out_.word(100, "AcDbDictionary");
        out_.integer(281, 1); // on a clash of names keep the existing entry
        for (const auto& [name, handle] : entries) {
            out_.text(3, name);
            out_.handle(350, handle);
        }
    }

    void writeImageDictionary(Handle own, Handle root)
    {
        DictionaryEntries entries;
        for (const auto& [name, id] : images_->entries())
            entries.emplace_back(name, out_.handleOf(id));
        writeDictionary("DICTIONARY", own, root, entries);
        for (const SymbolTable::Entry& entry : images_->entries())
            writeImageDefinition(*database_.openForRead<AcDbRasterImageDef>(entry.id), own);
    }

    void writeImageDefinition(const AcDbRasterImageDef& definition, Handle dictionary)
    {
        std::vector<const AcDbRasterImageDefReactor*> reactors;
        for (const ObjectId id : definition.persistentReactors()) {
            if (const auto* reactor = database_.openForRead<AcDbRasterImageDefReactor>(id))
                reactors.push_back(reactor);
        }

        out_.word(0, "IMAGEDEF");
        out_.reference(5, definition.id());
        out_.word(102, "{ACAD_REACTORS");
        out_.handle(330, dictionary);
        for (const auto* reactor : reactors)
            out_.reference(330, reactor->id());
        out_.word(102, "}");
        out_.handle(330, dictionary);
        out_.word(100, "AcDbRasterImageDef");
        out_.integer(90, 0); // class version
        out_.text(1, definition.sourceFileName());
        const QSizeF size = definition.size();
        out_.planPoint(10, {size.width(), size.height()});
        out_.planPoint(11, {1.0, 1.0}); // size of a pixel
        out_.integer(280, 1);           // loaded
        out_.integer(281, 0);           // no units

        for (const auto* reactor : reactors) {
            beginObject("IMAGEDEF_REACTOR", out_.handleOf(reactor->id()), out_.handleOf(reactor->imageId()));
            out_.word(100, "AcDbRasterImageDefReactor");
            out_.integer(90, 2); // class version
            out_.reference(330, reactor->imageId());
        }
    }

    void writeImageVariables(Handle own, Handle root)
    {
        beginObject("RASTERVARIABLES", own, root);
        out_.word(100, "AcDbRasterVariables");
        out_.integer(90, 0); // class version
        out_.integer(70, 1); // frames shown
        out_.integer(71, 1); // high quality
        out_.integer(72, 0); // no units
    }

    DxfOutput& out_;
    const DrawingDatabase& database_ = workingDatabase();
    const SymbolTable* images_ = database_.imageDictionary();
    const Handle plotStyle_ = out_.newHandle();
    /// The table being written.
    std::string_view tableType_;
    Handle table_ = 0;
};

} // namespace

bool saveDxf(const QString& path)
{
    DxfOutput out(path);
    if (!out.isOpen())
        return false;
    DxfWriter(out).write();
    return out.commit();
}
