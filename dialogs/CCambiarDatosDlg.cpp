#include "dialogs/CCambiarDatosDlg.h"

#include "core/language/ProgramTexts.h"
#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

// Item k has the check box kFirstCheck + k, and the edit kFirstEdit + k or the list kFirstList + k.
constexpr int kFirstCheck = 41201;
constexpr int kFirstEdit = 41240;
constexpr int kFirstList = 41131;

enum class Value { None, Edit, List };

struct Item {
    const char* text;
    Value value;
};

constexpr Item kItems[BatchItem::Count] = {
    {"Count off", Value::Edit},
    {"User", Value::Edit},
    {"Name", Value::Edit},
    {"Description", Value::Edit},
    {"Technical difficulty", Value::List},
    {"Activity type", Value::List},
    {"Location", Value::Edit},
    {"URL", Value::Edit},
    {"Loop", Value::None},
    {"Count off", Value::Edit},
    {"Pictograph", Value::List},
    {"Name", Value::Edit},
    {"Description", Value::Edit},
    {"URL", Value::Edit},
    {"Elevation", Value::Edit},
};

/// The rows of each group box, the hidden "Loop" left out.
constexpr struct {
    int id;
    const char* caption;
    int first, last;
} kGroups[] = {
    {41306, "Trails", BatchItem::TrailNumber, BatchItem::Url},
    {41307, "Way Points", BatchItem::WayPointNumber, BatchItem::WayPointUrl},
    {41308, "Track Points", BatchItem::TrackPointElevation, BatchItem::TrackPointElevation},
};

int valueId(int item)
{
    switch (kItems[item].value) {
    case Value::Edit:
        return kFirstEdit + item;
    case Value::List:
        return kFirstList + item;
    case Value::None:
        break;
    }
    return 0;
}

template <std::size_t N>
QStringList namesOf(const NameTable<N>& table)
{
    QStringList names;
    for (const auto& name : table)
        names.append(name.toQString());
    return names;
}

QStringList listNames(int item)
{
    switch (item) {
    case BatchItem::Difficulty:
        return namesOf(rutaLevel);
    case BatchItem::Activity:
        return namesOf(activity);
    case BatchItem::Pictograph:
        return namesOf(tipoWaypoints);
    default:
        return {};
    }
}

DialogTemplate batchTemplate()
{
    constexpr int kGroupLeft = 7, kGroupWidth = 290, kCheckLeft = 14, kCheckWidth = 96, kValueLeft = 113,
                  kValueWidth = 176, kRow = 15;
    std::vector<ControlTemplate> controls;
    int top = 4;
    for (const auto& group : kGroups) {
        const int rows = group.last - group.first + 1;
        controls.push_back(
            {GroupBox, group.id, {kGroupLeft, top, kGroupWidth, 12 + rows * kRow}, group.caption});
        int rowTop = top + 11;
        for (int item = group.first; item <= group.last; ++item) {
            controls.push_back(
                {CheckBox, kFirstCheck + item, {kCheckLeft, rowTop, kCheckWidth, 12}, kItems[item].text});
            if (kItems[item].value == Value::List)
                controls.push_back({DropDownList, valueId(item), {kValueLeft, rowTop - 1, kValueWidth, 14}});
            else
                controls.push_back({Edit, valueId(item), {kValueLeft, rowTop, kValueWidth, 12}});
            rowTop += kRow;
        }
        top += 16 + rows * kRow;
    }
    // Not offered, but its tick is kept; it stands where nothing else does.
    controls.push_back({CheckBox,
                        kFirstCheck + BatchItem::Loop,
                        {kGroupLeft, top + 1, 60, 12},
                        kItems[BatchItem::Loop].text,
                        ControlStyle::Hidden});
    controls.push_back({Button, IDOK, {184, top, 54, 14}, "Change"});
    controls.push_back({Button, IDCANCEL, {243, top, 54, 14}, "Cancel"});
    return {22348,
            "Change the data in the rows selected",
            {304, top + 18},
            std::move(controls),
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

std::vector<OptionField> batchFields(StoredSettings& dft)
{
    std::vector<OptionField> fields;
    for (int item = 0; item < BatchItem::Count; ++item) {
        const int value = valueId(item);
        Field::Dependants dependants;
        if (value)
            dependants.whileChecked = {value};
        fields.push_back(Field::liveCheck(kFirstCheck + item, dft.cambiarCampo[item], dependants));
        if (kItems[item].value == Value::Edit)
            fields.push_back(Field::text(value, dft.valorCampo[item]));
        else if (kItems[item].value == Value::List)
            fields.push_back(Field::choiceAsText(value, dft.valorCampo[item], listNames(item)));
    }
    return fields;
}

} // namespace

CCambiarDatosDlg::CCambiarDatosDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(batchTemplate(), batchFields(*dft), pParent)
{
}
