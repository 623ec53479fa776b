#pragma once

#include "core/base/Progress.h"

/// The progress texts of a long terrain operation: a growing list of steps and a running count.
class StepProgress {
public:
    /// `progress` may be null. The steps are appended to `steps`.
    StepProgress(Progress* progress, QString& steps) : progress_(progress), steps_(steps) {}

    void addStep(const QString& line) const
    {
        steps_ += line;
        if (progress_)
            progress_->EscribirTexto(steps_);
    }

    void showCount(const QString& text) const
    {
        if (progress_)
            progress_->EscribirTexto1(text);
    }

    /// Whether the item at `index` is one of the few whose count is shown.
    bool isDue(int index) const { return progress_ && index % 10000 <= 10; }

private:
    Progress* progress_;
    QString& steps_;
};
