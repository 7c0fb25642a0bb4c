-- The relatives' guest room: no products, places or plates; only the night look that two
-- story levels switch on.

levelDesc.productSettings = {}
levelDesc.dirtyStateImages = {}
levelDesc.placeChances = {}
levelDesc.productGroups = {}

-- Every sprite of the level shows its night appearance.
function levelDesc:makeNight()
  for _, sprite in ipairs(self:getSpriteExts() or {}) do
    if sprite.setAppearance then
      sprite:setAppearance("night", "night")
    end
  end
end
