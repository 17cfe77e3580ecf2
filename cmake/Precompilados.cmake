# Headers nearly every source of the tree includes, parsed once per target
# instead of once per source: the Qt and standard headers of the windows and
# the data layer. A target's own sources still include what they use.
set(VORDA_PRECOMPILADOS
    <QString> <QStringList> <QList> <QHash> <QVariant> <QObject> <QPointer> <QDate> <QFile> <QDir>
    <QWidget> <QApplication> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox> <QCheckBox> <QTableView>
    <QHeaderView> <QTabWidget> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QKeyEvent> <QPainter> <QPlainTextEdit>
    <functional> <memory> <vector> <optional>)
