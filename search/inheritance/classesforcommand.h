#pragma once

#include "search/inheritance/inheritancemodel.h"

#include <memory>

class InheritanceModel::ClassesForCommand {
public:
    explicit ClassesForCommand(const InheritanceModel& model)
        : model_(model), outermost_(model.classes_ == nullptr && model.store_ != nullptr)
    {
        if (outermost_) model_.classes_ = std::make_unique<ClassIndex>(*model_.store_);
    }
    ~ClassesForCommand()
    {
        if (outermost_) model_.classes_.reset();
    }
    ClassesForCommand(const ClassesForCommand&) = delete;
    ClassesForCommand& operator=(const ClassesForCommand&) = delete;

private:
    const InheritanceModel& model_;
    const bool outermost_;
};
