#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A port tile of the rights editor: a picture button with the port's name
// under it. A click on the picture permits or forbids the port; a permitted
// port shows the second picture and a blue name.
class CWdtPortTile : public QWidget
{
    Q_OBJECT

public:
    // An empty name leaves the label as it is.
    void setName(const QString &name);
    // Sets the state and its look without emitting si_changeStyle.
    void setChecked(bool checked);
    bool isChecked() const { return m_bChecked; }

    int port() const { return m_nPort; }
    void setPort(int port) { m_nPort = port; }

    QLabel *nameLabel() const { return m_pName; }
    QPushButton *pictureButton() const { return m_pPicture; }

    // A press on the label or the picture toggles the tile, for a caller
    // that installs the tile as their event filter.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void si_changeStyle(bool checked);

protected:
    CWdtPortTile(const char *uncheckedPicture, const char *checkedPicture, QWidget *parent);
    void toggle();

private:
    void showState();

    QLabel *m_pName = nullptr;
    QPushButton *m_pPicture = nullptr;
    bool m_bChecked = false;
    int m_nPort = 0;
    const char *m_uncheckedPicture;
    const char *m_checkedPicture;
};

// Tile of an input port.
class CWdtInput : public CWdtPortTile
{
    Q_OBJECT

public:
    explicit CWdtInput(QWidget *parent = nullptr);

public slots:
    void sl_ChangePicture();

private:
    void buildUi();
};

// Tile of an output port: other pictures.
class CWdtOutput : public CWdtPortTile
{
    Q_OBJECT

public:
    explicit CWdtOutput(QWidget *parent = nullptr);

public slots:
    void sl_ChangeStyle();

private:
    void buildUi();
};
