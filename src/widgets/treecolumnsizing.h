#pragma once

class QTreeView;

// The console's trees show one column under a hidden header, as wide as its
// widest item, the last section not stretched. Sizing the column to its
// contents measures the text of every item, again at each item added, and
// the trees are filled long before anyone sees them (the main window stays
// hidden until a login). So a tree not shown yet gets this sizing when it is
// first shown, before it paints; a shown one at once.
void sizeColumnToContentsWhenShown(QTreeView *view);
