/*
 * Fills a tree with a row for each offered action under bold category rows, and narrows it while
 * the user types in the search field. Each action row keeps its type name and its search text in
 * data roles, so searching and choosing read the tree alone. The field can keep the focus all the
 * while: Up and Down go on to the tree, and Enter chooses the row that the search made current.
 */
#include "ActionPalette.h"

#include "Host/Project.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Ox {
namespace {

enum TRole { TypeNameRole = Qt::UserRole, SearchTextRole };

// Without words the answer is true, so an empty search matches every row.
bool HoldsAll(const QString& text, const QStringList& words) {
    return std::ranges::all_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

QTreeWidgetItem* NewCategory(QTreeWidget& tree, const QString& name) {
    auto* category = new QTreeWidgetItem(&tree, {name});
    QFont bold = tree.font();
    bold.setBold(true);
    category->setFont(0, bold);
    category->setFlags(Qt::ItemIsEnabled);
    return category;
}

} // namespace

// Each icon is made once. Entries of a std::map stay where they are as it grows, so a returned
// reference stays valid.
const QIcon& PackageIcon(const QString& iconName) {
    static std::map<QString, QIcon> icons;
    return icons.try_emplace(iconName, IconPath(iconName)).first->second;
}

TActionPalette::TActionPalette() : FSearch(new QLineEdit), FTree(new QTreeWidget) {
    FSearch->setObjectName("edtSearch");
    FSearch->setPlaceholderText("Search actions");
    FSearch->setClearButtonEnabled(true);
    FSearch->installEventFilter(this);
    FTree->setObjectName("tvActions");
    FTree->setHeaderHidden(true);
    FTree->setIndentation(14);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(FSearch);
    column->addWidget(FTree);
    ListActions();

    connect(FSearch, &QLineEdit::textChanged, this, &TActionPalette::ShowMatches);
    connect(FSearch, &QLineEdit::returnPressed, this, &TActionPalette::ChooseSelected);
    connect(FTree, &QTreeWidget::itemActivated, this, &TActionPalette::ChooseSelected);
}

void TActionPalette::StartSearch() {
    FSearch->setFocus();
    FSearch->selectAll();
}

// Category rows have no parent and no type name, so they choose nothing.
void TActionPalette::ChooseSelected() {
    if (const QTreeWidgetItem* item = FTree->currentItem(); item && item->parent())
        emit ActionChosen(ActionService().GetClass(item->data(0, TypeNameRole).toString()));
}

void TActionPalette::ListActions() {
    TProject project;
    std::map<QString, QTreeWidgetItem*> categories;
    for (const TActionClass& actionClass : ActionService().Classes()) {
        if (!actionClass.IsOffered)
            continue;
        // A reference into the map, so that the assignment below also stores the new category for
        // the next action.
        QTreeWidgetItem*& category = categories[actionClass.Category];
        if (!category)
            category = NewCategory(*FTree, actionClass.Category);
        // Made only to ask for its name and keywords, and gone at the end of the round.
        const auto action = project.CreateAction(actionClass);
        auto* item = new QTreeWidgetItem(category, {action->GetActionName()});
        item->setIcon(0, PackageIcon(actionClass.IconName));
        item->setToolTip(0, action->GetActionName() + '\n' + actionClass.TypeName);
        item->setData(0, TypeNameRole, actionClass.TypeName);
        item->setData(0, SearchTextRole, action->GetActionName() + ' ' + action->GetActionKeywords());
    }
    FTree->expandAll();
}

void TActionPalette::ShowMatches(const QString& search) {
    const QStringList words = search.split(' ', Qt::SkipEmptyParts);
    // Enter takes the best match: by the start of its name, by its name, or else by its keywords.
    QTreeWidgetItem* best = nullptr;
    int bestRank = 0;
    for (int i = 0; i < FTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = FTree->topLevelItem(i);
        bool hasMatch = false;
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem* item = category->child(j);
            // The search text includes the name. For "copy" a row "Copy Files" gets 3, "Fast Copy"
            // gets 2, and one that has it only in its keywords gets 1.
            const int rank = HoldsAll(item->data(0, SearchTextRole).toString(), words) +
                             HoldsAll(item->text(0), words) + item->text(0).startsWith(search, Qt::CaseInsensitive);
            item->setHidden(rank == 0);
            hasMatch = hasMatch || rank > 0;
            // Of equal ranks the first in the tree stays the best.
            if (rank > bestRank)
                std::tie(best, bestRank) = std::pair(item, rank);
        }
        category->setHidden(!hasMatch);
    }
    FTree->expandAll();
    // An empty search gives every row the full rank, so without this check Enter would take the
    // first action.
    FTree->setCurrentItem(words.isEmpty() ? nullptr : best);
}

bool TActionPalette::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A key that the tree does not handle goes on to the field.
    return (key == Qt::Key_Up || key == Qt::Key_Down) && QCoreApplication::sendEvent(FTree, event);
}

} // namespace Ox

#include "moc_ActionPalette.cpp"
