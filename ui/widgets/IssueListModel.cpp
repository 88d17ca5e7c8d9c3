/*
 * Presents a slice of a shared issue list followed by locally appended issues as one flat list
 * model. Rows below m_count read the shared list at offset m_first, and later rows read m_added.
 * setSlice resets the whole model, while append inserts a single row at the end. rowAtOrAfter
 * searches through data() by halving, so it relies on the combined rows being in ascending text
 * order.
 */
#include "ui/widgets/IssueListModel.h"

IssueListModel::IssueListModel(QObject* parent) : QAbstractListModel(parent) {}

void IssueListModel::setSlice(std::shared_ptr<const IssueList> list, int first, int count)
{
    beginResetModel();
    m_list = std::move(list);
    m_first = first;
    // The count is clamped to what remains after first: with size 100, first 90 and count 20 it
    // becomes 10; a first past the end gives 0, and so does a null list.
    m_count = m_list ? std::max(0, std::min(count, m_list->size() - first)) : 0;
    m_added.clear();
    endResetModel();
}

void IssueListModel::setIssues(IssueList list)
{
    list.squeeze();
    const int count = list.size();
    setSlice(std::make_shared<const IssueList>(std::move(list)), 0, count);
}

void IssueListModel::append(const QString& issue)
{
    const int row = m_count + int(m_added.size());
    beginInsertRows({}, row, row);
    m_added << issue;
    endInsertRows();
}

int IssueListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count + int(m_added.size());
}

QVariant IssueListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int row = index.row();
    // Rows under m_count map to m_first + row in the shared list, and the rest index m_added from
    // 0.
    if (row < m_count)
        return m_list->at(m_first + row);
    if (row - m_count < m_added.size())
        return m_added[row - m_count];
    return {};
}

int IssueListModel::rowAtOrAfter(const QString& issue) const
{
    // With rows A, C, E and issue D: middle 1 (C < D) sets low 2, then middle 2 (E is not < D)
    // sets high 2, so 2 is returned.
    int low = 0, high = rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (data(index(middle, 0)).toString() < issue)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
