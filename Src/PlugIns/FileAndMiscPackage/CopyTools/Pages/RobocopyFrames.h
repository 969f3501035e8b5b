#pragma once

#include "Forms/OxFileAndDirListFrame.h"

namespace Ox {

class TRobocopyOptionsFrame : public TOptionsPage {
public:
    TRobocopyOptionsFrame();
};

class TRobocopyMainFrame : public TPropertyPage {
public:
    TRobocopyMainFrame();
};

class TRobocopyCopyOptionsFrame : public TPropertyPage {
public:
    TRobocopyCopyOptionsFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    void AddOptionsGroup();

    /// By attribute. A checked one is set in the copies, an unchecked one is cleared, and a grey one is left alone.
    std::map<uint, QCheckBox*> FAttributeChecks;
};

/// The base of the pages that choose files by their attributes.
class TRobocopyFilterFrame : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    QWidget* AttributeChecks(const QString& property);
};

class TRobocopyIncludeFrame : public TRobocopyFilterFrame {
public:
    TRobocopyIncludeFrame();
};

class TRobocopyExcludeFrame : public TRobocopyFilterFrame {
public:
    TRobocopyExcludeFrame();

private:
    TRow SizeLimit(const QString& name, const QString& caption, const QString& switchProperty, const QString& property);
    /// `limit` is what the names of the three properties for the days and the date share.
    TRow AgeLimit(const QString& name, const QString& caption, const QString& switchProperty, const QString& limit);

    /// The check boxes that begin the rows of the limits.
    QWidgetList FLimitChecks;
};

class TOxRobocopyIncludeFilesFrame : public TFilesAndDirListFrame {
public:
    TOxRobocopyIncludeFilesFrame();
};

class TOxRobocopyExcludeFilesFrame : public TFilesAndDirListFrame {
public:
    TOxRobocopyExcludeFilesFrame();
};

class TOxRobocopyExcludeDirFrame : public TFilesAndDirListFrame {
public:
    TOxRobocopyExcludeDirFrame();
};

class TRobocopyJobsFrame : public TFilesAndDirListFrame {
public:
    TRobocopyJobsFrame();
};

class TRobocopyMirrorOptionsFrame : public TPropertyPage {
public:
    TRobocopyMirrorOptionsFrame();
};

class TRobocopyMoveOptionsFrame : public TPropertyPage {
public:
    TRobocopyMoveOptionsFrame();
};

class TRobocopyLogOptionsFrame : public TPropertyPage {
public:
    TRobocopyLogOptionsFrame();
};

} // namespace Ox
