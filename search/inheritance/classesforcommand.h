/*
 * Scopes the state that one command on the inheritance model shares. The outermost instance
 * creates the colours, and a class index if the model has a store but no current index; on
 * leaving, it drops only the colours.
 */
#pragma once

#include "classstore/vxclassstore.h"
#include "search/inheritance/inheritancemodel.h"

#include <memory>

class InheritanceModel::ClassesForCommand {
public:
    explicit ClassesForCommand(const InheritanceModel& model) : model_(model), outermost_(model.colours_ == nullptr)
    {
        if (!outermost_) return;
        model_.colours_ = std::make_unique<NodeColours>();
        if (model_.store_ != nullptr && model_.CurrentClasses() == nullptr) {
            model_.classes_ = std::make_unique<ClassIndex>(*model_.store_);
            model_.classesBuiltAt_ = model_.store_->HierarchyChanges();
            ++model_.classesMade_;
        }
    }
    ~ClassesForCommand()
    {
        if (outermost_) model_.colours_.reset();
    }
    ClassesForCommand(const ClassesForCommand&) = delete;
    ClassesForCommand& operator=(const ClassesForCommand&) = delete;

private:
    const InheritanceModel& model_;
    /* Settled before the constructor fills colours_, so a nested instance leaves the outer one's
       colours alone. */
    const bool outermost_;
};
