/*
 * Keeps both directions of the tree's links in step: a parent shares ownership of its children,
 * while a child refers back weakly, so the links up form no ownership cycle.
 */
#include "KRTreeNode.h"

#include <algorithm>

KRTreeNode::Ptr KRTreeNode::initWithData(std::shared_ptr<KRMenuData> data, const Ptr& parent, std::vector<Ptr> children)
{
    // The shared_ptr must exist before addChild() runs, which takes the parent link from
    // weak_from_this().
    Ptr node(new KRTreeNode());
    node->m_nodeData = std::move(data);
    for (const Ptr& child : children)
        node->addChild(child);
    if (parent)
        parent->addChild(node);
    return node;
}

void KRTreeNode::addChild(const Ptr& child)
{
    if (!child)
        return;
    // A child moving here leaves its old parent's list first, so two parents never list it.
    if (Ptr old = child->parent(); old && old.get() != this) {
        auto& siblings = old->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    }
    child->m_parent = weak_from_this();
    m_children.push_back(child);
}

void KRTreeNode::removeAllChild()
{
    // Children still held elsewhere live on as roots.
    for (const Ptr& child : m_children)
        child->m_parent.reset();
    m_children.clear();
}

KRTreeNode::Ptr KRTreeNode::nextNode() const
{
    const Ptr p = parent();
    if (!p)
        return nullptr;
    const auto& siblings = p->m_children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return siblings[i + 1];
    return nullptr;
}
