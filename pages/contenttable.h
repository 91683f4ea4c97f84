#pragma once

#include <QHash>
#include <QTableWidget>

#include <optional>

// A table as large as its texts, whatever the font, with no scroll bars of
// its own: each column as wide as its longest text where the width allows;
// where it does not, the row names, the headings and the cells wrap, each column giving
// way in proportion to how far it can, down to its longest word. A number is
// never broken (fittedtext.h); a row's name gives way down to its longest
// word, and elides past its third line. Its height follows its width.
//
//   texts changed, or a new width --> Columns: each one's natural and least
//   width --> Widths --> the sections resized, each row as tall as its
//   tallest wrapped text
class ContentTable : public QTableWidget {
    Q_OBJECT
    // Every row as tall as the tallest, so that the rows read as a list.
    Q_PROPERTY(bool evenRows READ evenRows WRITE setEvenRows NOTIFY evenRowsChanged)

public:
    explicit ContentTable(QWidget *parent = nullptr);

    [[nodiscard]] bool evenRows() const { return m_evenRows; }
    void setEvenRows(bool even);

    // Every text on one line.
    [[nodiscard]] QSize sizeHint() const override;
    // Every text wrapped at its longest word.
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

signals:
    void evenRowsChanged(bool even);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the style puts around a text.
    struct Margins {
        int width = 0, height = 0;
    };
    // The row names (first), then each column of cells.
    struct Column {
        int natural = 0, least = 0; // with its margins
        Margins margins;
    };
    [[nodiscard]] Margins MarginsOf(bool rowNames) const;
    [[nodiscard]] Margins HeaderMargins(const QHeaderView *header) const;
    [[nodiscard]] QFontMetrics RowNameMetrics() const;
    [[nodiscard]] int HeadingHeight(const QList<int> &widths) const;
    // The columns as measured since the texts last changed.
    [[nodiscard]] const QList<Column> &Columns() const;
    [[nodiscard]] QList<Column> MeasureColumns() const;
    [[nodiscard]] QList<int> Widths(const QList<Column> &columns, int width) const;
    [[nodiscard]] QList<int> RowHeights(const QList<Column> &columns, const QList<int> &widths) const;
    [[nodiscard]] int HeightFor(const QList<Column> &columns, const QList<int> &widths) const;
    [[nodiscard]] int WidthFor(const QList<int> &widths) const;
    void Fit();

    // What is measured once for the texts shown, until they change.
    void Forget();
    mutable std::optional<QList<Column>> m_columns;
    mutable std::optional<QSize> m_sizeHint, m_minimumSizeHint;
    mutable QHash<int, int> m_heights; // by width
    bool m_fitPending = false;
    bool m_evenRows = false;
};
