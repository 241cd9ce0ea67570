#pragma once

#include <QToolBox>

// The help navigator's tree of chapters and topics: this tool box holds the
// chapters, and every chapter page (and some topic pages) holds a tool box of
// its own, each level indented by 8 pixels. The whole tree is built from one
// table, so the form and the retranslation cannot drift apart. Object names
// are the tool boxes' names, so the navigator's slots connect by name.
class HelpTopicToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit HelpTopicToolBox(QWidget *parent = nullptr);

    // Sets every entry's text again from its source text, in the
    // navigator's translation context.
    void retranslateTopics();
};
